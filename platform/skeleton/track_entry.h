#pragma once
#include <functional>
#include <string>

#include "platform/core/ref.h"
#include "platform/skeleton/skeleton_event.h"

namespace platform {

class SkeletonData;
struct SkeletonAnimationData;
class TrackEntry;

using TrackEntryListener = std::function<void(TrackEntry*)>;
using TrackEventListener = std::function<void(TrackEntry*, const SkeletonEvent&)>;

// One animation played on a track of a skeleton animation node. The node owns its entries; a
// pointer handed out stays valid until the entry ends (is replaced or cleared) unless the caller
// retains it.
class TrackEntry : public Ref {
public:
    int getTrackIndex() const { return trackIndex_; }
    const SkeletonAnimationData& getAnimation() const { return *animation_; }
    const std::string& getAnimationName() const;

    bool getLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Seconds between the completion of the entry before it and its own start.
    float getDelay() const { return delay_; }

    // Seconds played, already scaled by the node's time scale; negative while the delay runs.
    float getTrackTime() const { return trackTime_; }
    // Moving the time lets a finished entry complete again.
    void setTrackTime(float seconds);

    // The part of the animation that plays, in animation seconds; the end starts at the duration.
    // An entry completes each time it has played from start to end; a looped entry whose end is
    // not after its start stands still on its start frame and never completes.
    float getAnimationStart() const { return animationStart_; }
    void setAnimationStart(float seconds) { animationStart_ = seconds; }
    float getAnimationEnd() const { return animationEnd_; }
    void setAnimationEnd(float seconds) { animationEnd_ = seconds; }
    // The animation second shown now.
    float getAnimationTime() const;

    // The entry queued to follow this one, or nullptr.
    TrackEntry* getNext() const { return next_; }

    // Called before the node's own listeners of the same kind.
    void setStartListener(TrackEntryListener listener) { startListener_ = std::move(listener); }
    void setEndListener(TrackEntryListener listener) { endListener_ = std::move(listener); }
    void setCompleteListener(TrackEntryListener listener) { completeListener_ = std::move(listener); }
    void setEventListener(TrackEventListener listener) { eventListener_ = std::move(listener); }

private:
    friend class SkeletonAnimation;

    TrackEntry(SkeletonData* data, const SkeletonAnimationData& animation, int trackIndex, bool loop,
               float delay);
    ~TrackEntry() override;

    // The played length; never negative.
    float length() const;

    SkeletonData* data_;  // retained: the animation lives in it
    const SkeletonAnimationData* animation_;
    int trackIndex_;
    bool loop_;
    float delay_;
    float trackTime_ = 0.0f;
    float animationStart_ = 0.0f;
    float animationEnd_;
    TrackEntry* next_ = nullptr;  // retained

    bool startPending_ = true;
    bool completed_ = false;
    // Set on entries started from a listener during the node's update; they play from the next one.
    bool held_ = false;

    TrackEntryListener startListener_;
    TrackEntryListener endListener_;
    TrackEntryListener completeListener_;
    TrackEventListener eventListener_;
};

}  // namespace platform
