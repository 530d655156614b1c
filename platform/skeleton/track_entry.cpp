/*
 * Maps the seconds played on a track to the animation second to show, and keeps the skeleton data
 * alive as long as the entry.
 */
#include "platform/skeleton/track_entry.h"

#include <algorithm>
#include <cmath>

#include "platform/skeleton/skeleton_data.h"

namespace platform {

TrackEntry::TrackEntry(SkeletonData* data, const SkeletonAnimationData& animation, int trackIndex, bool loop,
                       float delay)
    : data_(data),
      animation_(&animation),
      trackIndex_(trackIndex),
      loop_(loop),
      delay_(delay),
      animationEnd_(animation.duration) {
    data_->retain();
}

TrackEntry::~TrackEntry() {
    if (next_) next_->release();
    data_->release();
}

const std::string& TrackEntry::getAnimationName() const { return animation_->name; }

void TrackEntry::setTrackTime(float seconds) {
    trackTime_ = seconds;
    completed_ = false;
}

float TrackEntry::length() const { return std::max(0.0f, animationEnd_ - animationStart_); }

float TrackEntry::getAnimationTime() const {
    if (trackTime_ <= 0.0f) return animationStart_;
    float played = length();
    // With start 1 and end 3, a track time of 5 shows second 2 when looped and 3 when not; a zero
    // length must skip fmod, which would give NaN.
    if (loop_) return played > 0.0f ? animationStart_ + std::fmod(trackTime_, played) : animationStart_;
    return animationStart_ + std::min(trackTime_, played);
}

}  // namespace platform
