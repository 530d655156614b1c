/*
 * Tests the order of work within a frame and how the director handles scenes, screen sizes and
 * resets. A step first applies a pending scene change, then runs posted work, updates and actions,
 * and finally drains the autorelease pool. Scene changes are therefore only requests until the
 * following step. The fixture supplies a scene that has already been entered with one frame, which
 * the frame and scene counts have to allow for.
 */
#include "platform/runtime/director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/actions/actions.h"
#include "platform/core/autorelease_pool.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_program_cache.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture_cache.h"
#include "platform/runtime/main_thread_queue.h"
#include "support/frame_stepper.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"

namespace platform {
namespace {

using support::kFrame;
using support::stepFrames;

// The base fixture provides the running scene through scene() and resets the world around the
// tests.
class DirectorTest : public support::PlatformTest {
protected:
    Director* director() { return Director::getInstance(); }

    // Outlives the scenes: the fixture's tear-down still exits them.
    std::vector<std::string> log;
};

// Records its lifecycle into a shared log under its name.
class TracedScene : public Scene {
public:
    // The log is set before the scene is handed out, because the hooks below use the pointer
    // without a check. The pool owns the new scene, so callers must not release it themselves.
    static TracedScene* create(const std::string& name, std::vector<std::string>* log) {
        auto* scene = new TracedScene;
        scene->init();
        scene->setName(name);
        scene->log_ = log;
        scene->autorelease();
        return scene;
    }
    // In the hooks the base class runs first, so an entry means that the scene's own part of that
    // change is done.
    void onEnter() override {
        Scene::onEnter();
        log_->push_back("enter " + getName());
    }
    void onExit() override {
        Scene::onExit();
        log_->push_back("exit " + getName());
    }
    void cleanup() override {
        Scene::cleanup();
        log_->push_back("cleanup " + getName());
    }

private:
    std::vector<std::string>* log_ = nullptr;
};

TEST_F(DirectorTest, FrameDrainsTheQueueBeforeTheSchedulerAndThePoolAfter) {
    std::vector<std::string> order;
    int owner = 0;
    director()->getScheduler()->scheduleUpdate(&owner, 0, false, [&](float) { order.push_back("update"); });
    // The work is posted after the update was scheduled, yet it must run first, so the result
    // cannot come from registration order.
    MainThreadQueue::getInstance().post([&] { order.push_back("posted"); });
    director()->step(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"posted", "update"}));
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
    EXPECT_EQ(director()->getTotalFrames(), 2u);  // the fixture's entering frame and this one
}

TEST_F(DirectorTest, SceneChangesTakeEffectOnTheNextFrame) {
    auto* main = TracedScene::create("main", &log);
    director()->replaceScene(main);
    EXPECT_NE(director()->getRunningScene(), main);
    director()->step(kFrame);
    EXPECT_EQ(director()->getRunningScene(), main);

    auto* arena = TracedScene::create("arena", &log);
    director()->pushScene(arena);
    director()->step(kFrame);
    // The replace swapped the fixture's scene for main, so the stack holds main and arena, and the
    // fixture's scene no longer counts.
    EXPECT_EQ(director()->getSceneCount(), 2u);
    director()->popScene();
    director()->step(kFrame);
    EXPECT_EQ(director()->getRunningScene(), main);
    // Covering only exits; leaving the stack also cleans up.
    EXPECT_EQ(log, (std::vector<std::string>{"enter main", "exit main", "enter arena", "exit arena",
                                             "cleanup arena", "enter main"}));
}

TEST_F(DirectorTest, CoveredSceneKeepsItsActionsForWhenItReturns) {
    auto* node = Node::create();
    scene()->addChild(node);
    // The move covers 60 units in 60 frames, one per frame. Ten frames give 10, the 30 frames
    // under the pushed scene add nothing, and two frames after the pop give 12. The pop is applied
    // early enough for the first of those two to move the node already.
    node->runAction(MoveBy::create(1.0f, Vec2(60.0f, 0.0f)));
    stepFrames(10);
    director()->pushScene(Scene::create());
    stepFrames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f);
    director()->popScene();
    stepFrames(2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 12.0f);
}

TEST_F(DirectorTest, ReplacingFromInsideAnUpdateKeepsTheOldSceneAliveForTheRestOfTheFrame) {
    auto* node = Node::create();
    scene()->addChild(node);
    int ticks = 0;
    node->schedule(
        [&](float) {
            ++ticks;
            director()->replaceScene(Scene::create());
            // Still the running tree until the frame is over.
            EXPECT_TRUE(node->isRunning());
        },
        "swap");
    stepFrames(3);
    // The callback is due on every frame, but the second step swaps the scene before any updates
    // run, so it ticks once in three frames.
    EXPECT_EQ(ticks, 1);
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsTheDirector) {
    // The fixture's scene is the only one on the stack. Popping it leaves nothing to run, and the
    // step that applies the pop ends the director.
    director()->popScene();
    director()->step(kFrame);
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

// One row of the table below: the screen size, the design size and policy applied to it, and the
// visible size that should result.
struct ResolutionCase {
    const char* name;
    Size frame;
    Size design;
    ResolutionPolicy policy;
    Size visible;
};

// GoogleTest finds this function through the argument's type, so it must stay in the same
// namespace. Without it a failing case would be printed as raw bytes.
void PrintTo(const ResolutionCase& c, std::ostream* out) { *out << c.name; }

// DirectorTest is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DesignResolutionTest : public DirectorTest, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(DesignResolutionTest, VisibleSizeFollowsThePolicy) {
    const ResolutionCase& c = GetParam();
    director()->setFrameSize(c.frame);
    director()->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
    // The tolerance absorbs rounding from scaling and dividing in floating point.
    EXPECT_NEAR(director()->getVisibleSize().width, c.visible.width, 1e-2f);
    EXPECT_NEAR(director()->getVisibleSize().height, c.visible.height, 1e-2f);
    EXPECT_EQ(director()->getWinSize(), director()->getVisibleSize());
}

// Fixed height scales by screen height over design height. For the first case the width is 1080 *
// 1334 / 1920 = 750.375; for the second the scale is 2340 / 1625 = 1.44, and 1080 / 1.44 = 750.
// Show-all takes the smaller ratio, 1.44 rather than about 1.8, and keeps the design size.
INSTANTIATE_TEST_SUITE_P(Director, DesignResolutionTest,
                         ::testing::Values(ResolutionCase{"FixedHeightOnAWideScreenWidens",
                                                          {1080, 1920},
                                                          {750, 1334},
                                                          ResolutionPolicy::FIXED_HEIGHT,
                                                          {750.375f, 1334}},
                                           ResolutionCase{"FixedHeightOnATallDesign",
                                                          {1080, 2340},
                                                          {750, 1625},
                                                          ResolutionPolicy::FIXED_HEIGHT,
                                                          {750, 1625}},
                                           ResolutionCase{"ShowAllKeepsTheDesign",
                                                          {1080, 2400},
                                                          {750, 1334},
                                                          ResolutionPolicy::SHOW_ALL,
                                                          {750, 1334}}),
                         [](const ::testing::TestParamInfo<ResolutionCase>& info) {
                             // GoogleTest uses this as the last part of the test's name, so case
                             // names must be unique and contain no spaces.
                             return std::string(info.param.name);
                         });

TEST_F(DirectorTest, WindowSizeIsTheVisibleSizeUntilADesignIsSet) {
    director()->setFrameSize(Size(1080, 2340));
    // With no design size set, the visible size falls back to the full frame.
    EXPECT_EQ(director()->getVisibleSize(), Size(1080, 2340));
    director()->setDesignResolutionSize(750, 1334, ResolutionPolicy::SHOW_ALL);
    // Show-all uses the smaller ratio: 1080 / 750 = 1.44 against 2340 / 1334, about 1.75.
    EXPECT_FLOAT_EQ(director()->getContentScale(), 1080.0f / 750.0f);
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrames) {
    int ticks = 0;
    int owner = 0;
    director()->getScheduler()->scheduleUpdate(&owner, 0, false, [&](float) { ++ticks; });
    // Steps taken while stopped are dropped and not saved up, which is why one tick, not six,
    // follows the restart.
    director()->stopAnimation();
    stepFrames(5);
    EXPECT_EQ(ticks, 0);
    director()->startAnimation();
    stepFrames(1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(DirectorTest, ResetLeavesAFreshWorld) {
    director()->replaceScene(TracedScene::create("old", &log));
    director()->step(kFrame);
    int owner = 0;
    int ticks = 0;
    // From here the test leaves something behind in the scheduler, the dispatcher, the display
    // setting and the queue, so that a part the reset forgets shows up below.
    director()->getScheduler()->schedule([&](float) { ++ticks; }, &owner, 0.0f, false, "t");
    director()->getScheduler()->setTimeScale(3.0f);
    director()->getEventDispatcher()->injectTouchBegan(0, Vec2(1, 1));
    director()->setDisplayStats(true);
    MainThreadQueue::getInstance().post([&] { ++ticks; });

    director()->reset();
    // The reset takes the running scene through exit and cleanup at once, without waiting for
    // another step.
    EXPECT_EQ(log, (std::vector<std::string>{"enter old", "exit old", "cleanup old"}));
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getScheduler()->getTimeScale(), 1.0f);
    EXPECT_EQ(director()->getEventDispatcher()->getActiveTouchCount(), 0u);
    EXPECT_FALSE(director()->isDisplayStats());
    stepFrames(2);
    // The timer and the posted function both raise this counter, so zero shows that neither
    // survived.
    EXPECT_EQ(ticks, 0);

    // Actions still run after a reset.
    auto* fresh = Scene::create();
    director()->runWithScene(fresh);
    // A step of zero length makes the scene current without using up time. The move below then
    // gets exactly one frame and ends at 1.
    director()->step(0.0f);
    auto* node = Node::create();
    fresh->addChild(node);
    node->runAction(MoveBy::create(kFrame, Vec2(1, 0)));
    director()->step(kFrame);
    EXPECT_EQ(node->getPositionX(), 1.0f);
}

TEST_F(DirectorTest, ResetEmptiesTheImageAndProgramCaches) {
    testing_support::ResourceDir resources;
    resources.writePng("res/a.png", 8, 8);
    // These references are used again after the reset, so the caches must be emptied in place and
    // not replaced by new objects.
    auto& textures = TextureCache::getInstance();
    auto& frames = SpriteFrameCache::getInstance();
    auto& programs = GLProgramCache::getInstance();
    frames.addSpriteFrame(SpriteFrame::create("res/a.png", Rect(0, 0, 4, 4)), "a_part.png");
    programs.addGLProgram(
        GLProgram::createWithByteArrays("void main() {}", "uniform float u_x; void main() {}"), "effect");
    // Creating the frame from a file also loaded its image, which accounts for the one texture.
    ASSERT_EQ(textures.getTextureCount(), 1u);

    director()->reset();
    EXPECT_EQ(textures.getTextureCount(), 0u);
    EXPECT_EQ(frames.getSpriteFrameByName("a_part.png"), nullptr);
    EXPECT_EQ(programs.getGLProgram("effect"), nullptr);
    // The built-in program must still be available, while the one added under "effect" is gone.
    EXPECT_NE(programs.getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP), nullptr);
}

}  // namespace
}  // namespace platform
