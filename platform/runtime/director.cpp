/*
 * Runs frames and owns the scene stack, the scheduler, the actions and the event dispatcher. A
 * scene change has two stages: the stack changes at once and requestScene notes the target, then
 * the next step makes setNextScene exit the old scene and enter the new one. Until that step
 * getRunningScene still returns the old scene, even though the stack has moved on. Window and
 * design sizes meet in applyPolicy, which has to run after either of them changes.
 */
#include "platform/runtime/director.h"

#include <algorithm>

#include "platform/audio/audio_engine.h"
#include "platform/core/autorelease_pool.h"
#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/render/gl_program_cache.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture_cache.h"
#include "platform/runtime/main_thread_queue.h"

namespace platform {
namespace {

constexpr Size kDefaultFrameSize{750.0f, 1334.0f};

}  // namespace

Director* Director::getInstance() {
    static Director* instance = new Director;
    return instance;
}

Director::Director() : frameSize_(kDefaultFrameSize) {
    applyPolicy();
    registerActionManager();
}

void Director::registerActionManager() {
    // System priority is the lowest int, so actions move before ordinary updates run, and
    // unscheduleAll leaves this entry in place.
    scheduler_.scheduleUpdate(&actionManager_, Scheduler::PRIORITY_SYSTEM, false,
                              [this](float dt) { actionManager_.update(dt); });
}

void Director::step(float dt) {
    // While stopped, posted functions stay queued and a requested scene change stays pending.
    if (!animating_) return;
    if (nextDeltaZero_) {
        dt = 0.0f;
        nextDeltaZero_ = false;
    }
    deltaTime_ = dt;
    ++totalFrames_;
    // Drained before the pending check, so a posted function that replaces the scene takes effect
    // in this same frame.
    MainThreadQueue::getInstance().drain();
    if (sceneChangePending_) setNextScene();
    scheduler_.update(dt);
    // Sound plays in real time: the scheduler's time scale does not stretch it.
    AudioEngine::getInstance().update(dt);
    if (runningScene_) runningScene_->visit();
    AutoreleasePool::getInstance().clear();
}

void Director::requestScene(Scene* scene) {
    // A later request overwrites an earlier one: of several changes between two frames, only the
    // last target is entered.
    nextScene_ = scene;
    sceneChangePending_ = true;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (!scenes_.empty()) {
        Log::error("Director::runWithScene: a scene is already running; use replaceScene");
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (scenes_.empty()) {
        pushScene(scene);
        return;
    }
    scenes_.replace(scenes_.size() - 1, scene);
    requestScene(scene);
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    if (scenes_.contains(scene)) {
        Log::error("Director::pushScene: the scene is already on the stack");
        return;
    }
    scenes_.pushBack(scene);
    requestScene(scene);
}

void Director::popScene() {
    if (scenes_.empty()) return;
    scenes_.popBack();
    if (scenes_.empty()) {
        // The end is only recorded. The null request makes the next step exit the last scene and
        // leave none running.
        end();
        requestScene(nullptr);
    } else {
        requestScene(scenes_.back());
    }
}

void Director::setNextScene() {
    // Cleared before any callback runs, so a scene change requested from onExit or onEnter
    // survives and happens on the next frame.
    sceneChangePending_ = false;
    Scene* next = nextScene_;
    nextScene_ = nullptr;
    // Pushing a scene and popping it again before the next frame requests the running scene, which
    // then neither exits nor re-enters.
    if (next == runningScene_) return;
    Scene* old = runningScene_;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        // A scene still on the stack was only covered and keeps its schedules and actions.
        if (!scenes_.contains(old)) old->cleanup();
    }
    runningScene_ = next;
    if (next) {
        // The running scene holds its own reference, because popScene or replaceScene may drop it
        // from the stack a frame before it exits.
        next->retain();
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
    if (old) old->release();
}

void Director::setFrameSize(const Size& size) {
    frameSize_ = size;
    applyPolicy();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    designSize_ = Size(width, height);
    policy_ = policy;
    applyPolicy();
}

void Director::applyPolicy() {
    // Until a design resolution is set, points are window pixels.
    if (designSize_.width <= 0.0f || designSize_.height <= 0.0f || frameSize_.width <= 0.0f ||
        frameSize_.height <= 0.0f) {
        winSize_ = frameSize_;
        contentScale_ = 1.0f;
        return;
    }
    // With a 1000x2000 window and a 500x800 design, SHOW_ALL takes min(2, 2.5) = 2 and keeps
    // 500x800 points; FIXED_HEIGHT takes 2.5 and gives 400x800 points.
    switch (policy_) {
        case ResolutionPolicy::SHOW_ALL:
            contentScale_ =
                std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
            winSize_ = designSize_;
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            contentScale_ = frameSize_.height / designSize_.height;
            winSize_ = Size(frameSize_.width / contentScale_, designSize_.height);
            break;
    }
}

void Director::reset() {
    MainThreadQueue::getInstance().clear();
    Scene* running = runningScene_;
    // Cleared before the exit callbacks, which therefore see no running scene.
    runningScene_ = nullptr;
    if (running) {
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
    }
    for (Scene* scene : scenes_) {
        // The running scene may also be on the stack and has already been cleaned up above.
        if (scene != running) scene->cleanup();
    }
    if (running) running->release();
    scenes_.clear();
    // Dropped after the callbacks, so a scene change they asked for does not leak into the fresh
    // state.
    nextScene_ = nullptr;
    sceneChangePending_ = false;

    actionManager_.removeAllActions();
    scheduler_.reset();
    // The scheduler's reset also removes system updates, so without this line actions would never
    // advance again.
    registerActionManager();
    eventDispatcher_.reset();

    frameSize_ = kDefaultFrameSize;
    designSize_ = Size::ZERO;
    policy_ = ResolutionPolicy::SHOW_ALL;
    applyPolicy();
    animationInterval_ = 1.0f / 60.0f;
    animating_ = true;
    displayStats_ = false;
    ended_ = false;
    deltaTime_ = 0.0f;
    nextDeltaZero_ = false;
    totalFrames_ = 0;
    // Frames hold their textures, so they go first.
    SpriteFrameCache::getInstance().removeSpriteFrames();
    TextureCache::getInstance().removeAllTextures();
    // What the emptied caches missed may be found by the next world's search paths.
    FileUtils::getInstance().missingResources().clear();
    GLProgramCache::getInstance().reset();
    // Comes last so that objects autoreleased during the teardown go too.
    AutoreleasePool::getInstance().clear();
}

}  // namespace platform
