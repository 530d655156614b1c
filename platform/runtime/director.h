#pragma once
#include <cstdint>

#include "platform/actions/action_manager.h"
#include "platform/core/geometry.h"
#include "platform/core/ref_vector.h"
#include "platform/input/event_dispatcher.h"
#include "platform/runtime/resolution_policy.h"
#include "platform/runtime/scheduler.h"
#include "platform/scene/scene.h"

namespace platform {

// Runs the scene stack one stepped frame at a time. Nothing reads wall time: a frame lasts
// exactly the `dt` the host or a test passes to `step`.
class Director {
public:
    static Director* getInstance();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // One frame: the main-thread queue, a pending scene change, the scheduler (actions first),
    // a walk over the running scene, then the autorelease pool. Does nothing while animation is
    // stopped.
    void step(float dt);
    // The `dt` of the frame being run or last run, before the time scale.
    float getDeltaTime() const { return deltaTime_; }
    // The next frame runs with a time of zero, whatever the host passes: the work of a long
    // build is not carried into the following frame.
    void setNextDeltaTimeZero(bool zero) { nextDeltaZero_ = zero; }
    bool isNextDeltaTimeZero() const { return nextDeltaZero_; }
    std::uint64_t getTotalFrames() const { return totalFrames_; }

    // Scene changes take effect at the start of the next frame.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends the director.
    void popScene();
    Scene* getRunningScene() const { return runningScene_; }
    std::size_t getSceneCount() const { return scenes_.size(); }

    // The window in pixels; the host sets it before launch.
    void setFrameSize(const Size& size);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The design area in points after the policy: what scenes lay out in. The window size
    // until a design resolution is set.
    const Size& getWinSize() const { return winSize_; }
    const Size& getVisibleSize() const { return winSize_; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    // Window pixels per design point.
    float getContentScale() const { return contentScale_; }

    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }

    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }

    // Recorded only: the host decides when to leave.
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }

    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actionManager_; }
    EventDispatcher* getEventDispatcher() { return &eventDispatcher_; }

    // A fresh world for the next test: scenes exited and cleaned up, schedules, actions,
    // listeners and touches gone, settings back to their defaults, the texture and sprite-frame
    // caches empty, only the built-in programs left, the pool drained.
    void reset();

private:
    Director();

    void applyPolicy();
    void requestScene(Scene* scene);
    void setNextScene();
    void registerActionManager();

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;

    RefVector<Scene> scenes_;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    bool sceneChangePending_ = false;

    Size frameSize_;
    Size designSize_;
    Size winSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    float contentScale_ = 1.0f;

    float animationInterval_ = 1.0f / 60.0f;
    bool animating_ = true;
    bool displayStats_ = false;
    bool ended_ = false;
    float deltaTime_ = 0.0f;
    bool nextDeltaZero_ = false;
    std::uint64_t totalFrames_ = 0;
};

}  // namespace platform
