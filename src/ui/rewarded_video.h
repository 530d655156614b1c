#pragma once
#include <functional>

// Rewarded videos come from the publisher's kit, which lives above the screens; the layer that
// owns it sets the player once at start.
namespace rewarded_video {

// 0 is a video watched to the end; 1, 2 and 3 are the kit's failures.
using ResultCallback = std::function<void(int result)>;
using Player = void (*)(ResultCallback callback);

// Gives back the player set before.
Player setPlayer(Player player);
// Without a player the video is reported as not available (1), so the caller gives its button back.
void show(ResultCallback callback);
// How a screen tells of a video that did not play through: most hold back touches while the
// toast shows; the defeat popup lets the player go on tapping after a video that failed or was
// closed early (results 1 and 3), the dungeon's power buff after every failure.
enum class FailedToast { Untouchable, Plain, AllPlain };

// Only 0 counts as watched, and then the advert portrait trigger (1033) is checked; 2 (no video
// to show) toasts "common_393", every other result "common_942", each in the screen's own kind
// of toast (rewarded_video_watched.cpp). A result the kit never gives is a failure too, never a
// watched video.
bool checkWatched(int result, FailedToast failed);
// The same test and toasts without the portrait trigger, for the entries whose watched advert
// counts towards no portrait.
bool playedThrough(int result, FailedToast failed);

}  // namespace rewarded_video
