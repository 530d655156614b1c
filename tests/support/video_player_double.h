#pragma once
#include <utility>

#include "ui/rewarded_video.h"

namespace support {

// A video that did not play through, as a screen that lets touches through after a failed or
// early-closed video tells it (`rewarded_video::FailedToast::Plain`): only "no video" holds them.
struct FailedVideoToast {
    int result;
    const char* text;
    bool holdsTouches;
};
inline constexpr FailedVideoToast kPlainFailedVideoToasts[] = {
    {2, "common_393", true}, {1, "common_942", false}, {3, "common_942", false}};

// Stands in for the rewarded-video player while it lives: counts the videos asked for and keeps the
// last one's callback for the test to answer. One at a time, since the player is a plain function.
class VideoPlayerDouble {
public:
    VideoPlayerDouble() : previous(rewarded_video::setPlayer(&play)) { live() = this; }
    ~VideoPlayerDouble() {
        live() = nullptr;
        rewarded_video::setPlayer(previous);
    }
    VideoPlayerDouble(const VideoPlayerDouble&) = delete;
    VideoPlayerDouble& operator=(const VideoPlayerDouble&) = delete;

    int asked = 0;
    rewarded_video::ResultCallback pending;

private:
    static VideoPlayerDouble*& live() {
        static VideoPlayerDouble* one = nullptr;
        return one;
    }
    static void play(rewarded_video::ResultCallback callback) {
        VideoPlayerDouble* one = live();
        ++one->asked;
        one->pending = std::move(callback);
    }

    rewarded_video::Player previous;
};

}  // namespace support
