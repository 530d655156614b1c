/*
 * Keeps one player pointer for the whole program and passes video requests to it; with none set,
 * the callback gets its failure before show returns.
 */
#include "ui/rewarded_video.h"

#include <utility>

namespace {

rewarded_video::Player rewardedVideoPlayer = nullptr;
constexpr int kRewardedVideoUnavailable = 1;

}  // namespace

namespace rewarded_video {

Player setPlayer(Player player) { return std::exchange(rewardedVideoPlayer, player); }

void show(ResultCallback callback) {
    if (rewardedVideoPlayer) {
        rewardedVideoPlayer(std::move(callback));
        return;
    }
    if (callback) callback(kRewardedVideoUnavailable);
}

}  // namespace rewarded_video
