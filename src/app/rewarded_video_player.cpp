#include "app/zub_pelkin.h"
#include "ui/rewarded_video.h"

namespace {

// The screens' rewarded videos are the publisher kit's.
const bool rewardedVideoPlayerSet = [] {
    rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) {
        ZubPelkin::ShowRewardedVideo([callback = std::move(callback)](ADS_RESULT result) {
            if (callback) callback(result);
        });
    });
    return true;
}();

}  // namespace
