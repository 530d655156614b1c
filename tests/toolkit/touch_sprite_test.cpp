/*
 * Follows a touchable sprite through press, move, release and cancel, checking when its listener
 * is called and who else sees the touch. The base fixture writes a small image, builds sprites
 * from it and records each click. Further fixtures put the sprite inside a scroll view, where the
 * touch is shared with the view and moving too far gives the press up. Feedback tests step frames
 * by hand to let the scale and colour actions finish.
 */
#include "toolkit/touch_sprite.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/actions/move_actions.h"
#include "platform/core/log.h"
#include "platform/ui/scroll_view.h"
#include "support/frame_stepper.h"
#include "support/resource_dir.h"
#include "touch_fixture.h"

namespace {

using platform::Color3B;
using platform::Color4B;
using platform::Size;
using platform::Vec2;
using ZubNode::TouchSprite;

// Feedback of 0.1 s: six frames.
constexpr int kFeedbackFrames = 6;

class TouchSpriteTest : public toolkit_test::TouchTest {
protected:
    // The base set-up comes first because it prepares the scene; the image must exist before
    // addSprite runs, as creation yields null without it.
    void SetUp() override {
        TouchTest::SetUp();
        resources_.writePng("res/icon.png", 100, 80);
    }

    // A 100 x 80 sprite centred on `position` of `parent` (the scene by default).
    TouchSprite* addSprite(const Vec2& position, platform::Node* parent = nullptr) {
        auto* sprite =
            TouchSprite::create("res/icon.png", [this](TouchSprite* sender) { clicked_.push_back(sender); });
        sprite->setPosition(position);
        (parent ? parent : scene())->addChild(sprite);
        return sprite;
    }

    testing_support::ResourceDir resources_;
    // Senders in click order, as bare pointers that keep no sprite alive.
    std::vector<TouchSprite*> clicked_;
};

TEST_F(TouchSpriteTest, TapCallsTheListenerOnceAndSwallowsTheTouch) {
    TouchSprite* sprite = addSprite(Vec2(200, 200));
    tap(Vec2(200, 200));
    // The sprite covers x 150 to 250, so the later tap at 251 just misses it and reaches the
    // backstop.
    EXPECT_EQ(clicked_, (std::vector<TouchSprite*>{sprite}));
    EXPECT_EQ(backstopTouches(), 0);
    tap(Vec2(251, 200));
    EXPECT_EQ(clicked_.size(), 1u);
    EXPECT_EQ(backstopTouches(), 1);
}

TEST_F(TouchSpriteTest, SlidingOffBeforeTheReleaseCallsNothing) {
    addSprite(Vec2(200, 200));
    down(Vec2(200, 200));
    // 50 points beyond the right edge. Returning to the centre before the release does not revive
    // the press.
    move(Vec2(300, 200));
    move(Vec2(200, 200));
    up(Vec2(200, 200));
    EXPECT_TRUE(clicked_.empty());
}

TEST_F(TouchSpriteTest, CancelledPressCallsNothing) {
    addSprite(Vec2(200, 200));
    down(Vec2(200, 200));
    cancel(Vec2(200, 200));
    EXPECT_TRUE(clicked_.empty());
}

TEST_F(TouchSpriteTest, DisabledOrHiddenSpriteClaimsNoTouch) {
    platform::Node* holder = platform::Node::create();
    scene()->addChild(holder);
    TouchSprite* sprite = addSprite(Vec2(200, 200), holder);
    sprite->setEnabled(false);
    tap(Vec2(200, 200));
    // Each obstacle is lifted before the next is set, so the three backstop touches come from
    // three separate causes: disabled, hidden, and under a hidden parent.
    sprite->setEnabled(true);
    sprite->setVisible(false);
    tap(Vec2(200, 200));
    sprite->setVisible(true);
    holder->setVisible(false);
    tap(Vec2(200, 200));
    EXPECT_TRUE(clicked_.empty());
    EXPECT_EQ(backstopTouches(), 3);
}

// Disabling during a press gives it up on the next move; the release alone does not ask again.
TEST_F(TouchSpriteTest, DisablingDuringAPress) {
    TouchSprite* sprite = addSprite(Vec2(200, 200));
    down(Vec2(200, 200));
    sprite->setEnabled(false);
    up(Vec2(200, 200));
    // The click still counts, as no move came between disabling and release. The second press
    // below includes a move and leaves the total at 1.
    EXPECT_EQ(clicked_.size(), 1u);
    sprite->setEnabled(true);
    down(Vec2(200, 200));
    sprite->setEnabled(false);
    move(Vec2(201, 200));
    up(Vec2(201, 200));
    EXPECT_EQ(clicked_.size(), 1u);
}

TEST_F(TouchSpriteTest, ListenerMayRemoveTheSprite) {
    // Made directly, as addSprite's listener would only record the click. Removing the sender
    // drops the scene's hold on the sprite while its own callback is still running.
    auto* sprite =
        TouchSprite::create("res/icon.png", [](TouchSprite* sender) { sender->removeFromParent(); });
    sprite->setPosition(200, 200);
    scene()->addChild(sprite);
    tap(Vec2(200, 200));
    // The child that remains is the fixture's backstop node.
    EXPECT_EQ(scene()->getChildrenCount(), 1u);
}

TEST_F(TouchSpriteTest, MissingImageOrFrameGivesNone) {
    // Keeps any log lines from the failed loads out of the test output.
    platform::Log::setSink([](const platform::LogLine&) {});
    EXPECT_EQ(TouchSprite::create("res/missing.png", {}), nullptr);
    EXPECT_EQ(TouchSprite::createWithSpriteFrameName("missing.png", {}), nullptr);
    EXPECT_EQ(TouchSprite::createWithSpriteFrame(nullptr, {}), nullptr);
}

TEST_F(TouchSpriteTest, ScaleFeedbackGrowsWhilePressedAndReturnsToTheScaleItHad) {
    TouchSprite* sprite = addSprite(Vec2(200, 200));
    sprite->setScale(0.5f);
    sprite->setActionScale(0.1f, 1.2f);
    down(Vec2(200, 200));
    support::stepFrames(kFeedbackFrames);
    // The pressed scale is absolute: multiplied with the starting 0.5 it would have been 0.6.
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.2f);
    up(Vec2(200, 200));
    support::stepFrames(kFeedbackFrames);
    EXPECT_FLOAT_EQ(sprite->getScale(), 0.5f);
}

TEST_F(TouchSpriteTest, ColourFeedbackTintsAndFadesWhilePressedAndReturns) {
    TouchSprite* sprite = addSprite(Vec2(200, 200));
    sprite->setColor(Color3B(200, 150, 100));
    sprite->setOpacity(240);
    sprite->setActionColor(0.1f, Color4B(128, 128, 128, 128));
    down(Vec2(200, 200));
    support::stepFrames(kFeedbackFrames);
    // The target's alpha drives opacity, apart from the tint. Both start from values other than
    // the defaults, so a return to white or full opacity would fail below.
    EXPECT_EQ(sprite->getColor(), Color3B(128, 128, 128));
    EXPECT_EQ(sprite->getOpacity(), 128);
    up(Vec2(200, 200));
    support::stepFrames(kFeedbackFrames);
    EXPECT_EQ(sprite->getColor(), Color3B(200, 150, 100));
    EXPECT_EQ(sprite->getOpacity(), 240);
}

TEST_F(TouchSpriteTest, WithoutFeedbackPressingLeavesTheOwnersActionsRunning) {
    TouchSprite* sprite = addSprite(Vec2(200, 200));
    sprite->runAction(platform::MoveBy::create(10.0f, Vec2(10, 0)));
    down(Vec2(200, 200));
    up(Vec2(200, 200));
    // The count shows that pressing neither stopped the owner's move nor added an action of its
    // own.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(sprite->getScale(), 1.0f);
    EXPECT_EQ(sprite->getColor(), Color3B::WHITE);
}

// A 300 x 300 view at (100, 100) of the world over a tall container; the sprite sits at
// (150, 100) of the container, so at (250, 200) of the world.
class TouchSpriteScrollTest : public TouchSpriteTest {
protected:
    void SetUp() override {
        TouchSpriteTest::SetUp();
        view_ = platform::ScrollView::create(Size(300, 300));
        view_->setPosition(100, 100);
        view_->setContainerSize(Size(300, 900));
        view_->setDirection(platform::ScrollView::Direction::VERTICAL);
        scene()->addChild(view_);
        // The parent is the scroll view's container, so the sprite's position is in container
        // coordinates while the touches are in world ones.
        sprite_ = addSprite(Vec2(150, 100), view_->getContainer());
        sprite_->setScrollView(view_);
    }

    static constexpr Vec2 kOnSprite{250, 200};

    platform::ScrollView* view_ = nullptr;
    TouchSprite* sprite_ = nullptr;
};

TEST_F(TouchSpriteScrollTest, ScrollViewSeesTheTouchToo) {
    EXPECT_EQ(sprite_->getScrollView(), view_);
    down(kOnSprite);
    // Checked while the finger is down: the view tracks the touch although the sprite has claimed
    // it, and the sprite still clicks on release.
    EXPECT_EQ(view_->getTrackedTouchCount(), 1u);
    up(kOnSprite);
    EXPECT_EQ(clicked_.size(), 1u);
}

struct SlopCase {
    Vec2 move;
    bool clicks;
};

// Lets GoogleTest name the move in its output instead of printing the parameter in a generic form.
void PrintTo(const SlopCase& c, std::ostream* os) {
    *os << "move by (" << c.move.x << ", " << c.move.y << ")";
}

class TouchSpriteSlopTest : public TouchSpriteScrollTest, public ::testing::WithParamInterface<SlopCase> {};

// More than 5 points on either axis gives the press up; the finger never leaves the sprite.
TEST_P(TouchSpriteSlopTest, PressIsGivenUpPastTheTouchDistance) {
    down(kOnSprite);
    move(kOnSprite + GetParam().move);
    up(kOnSprite + GetParam().move);
    EXPECT_EQ(clicked_.size(), GetParam().clicks ? 1u : 0u);
}

// The limit is inclusive and applies to each axis alone: (5, 5) is about 7.07 points away and
// still clicks. The move of -5.5 shows that fractions count and are not cut to 5.
INSTANTIATE_TEST_SUITE_P(Moves, TouchSpriteSlopTest,
                         ::testing::Values(SlopCase{{5, 0}, true}, SlopCase{{0, -5}, true},
                                           SlopCase{{5, 5}, true}, SlopCase{{6, 0}, false},
                                           SlopCase{{-6, 0}, false}, SlopCase{{0, 6}, false},
                                           SlopCase{{0, -5.5f}, false}));

TEST_F(TouchSpriteScrollTest, MovingBackWithinTheSlopDoesNotRestoreTheGivenUpPress) {
    down(kOnSprite);
    move(kOnSprite + Vec2(0, 6));
    move(kOnSprite);
    up(kOnSprite);
    EXPECT_TRUE(clicked_.empty());
}

TEST_F(TouchSpriteScrollTest, TouchDistanceSetsTheSlop) {
    sprite_->setTouchDistance(20.0f);
    EXPECT_FLOAT_EQ(sprite_->getTouchDistance(), 20.0f);
    down(kOnSprite);
    // Exactly the new limit, and far past the 5 points allowed by default; at y 220 the finger is
    // still on the sprite, whose top edge is at 240.
    move(kOnSprite + Vec2(0, 20));
    up(kOnSprite + Vec2(0, 20));
    EXPECT_EQ(clicked_.size(), 1u);
}

// The sprite's lower part hangs below the view's bottom edge.
TEST_F(TouchSpriteScrollTest, PartOutsideTheVisibleViewTakesNoPress) {
    // The sprite now spans y 70 to 150 in the world and the view starts at 100. The tap at 105 is
    // on the visible part; the one at 95 is on the sprite but outside the view, so it goes through
    // to the backstop.
    sprite_->setPosition(150, 10);
    tap(Vec2(250, 105));
    EXPECT_EQ(clicked_.size(), 1u);
    tap(Vec2(250, 95));
    EXPECT_EQ(clicked_.size(), 1u);
    EXPECT_EQ(backstopTouches(), 1);
}

TEST_F(TouchSpriteScrollTest, LeavingTheScrollViewSwallowsAgain) {
    // The sprite stays a child of the container; only its link to the view is cut, and the view
    // then no longer tracks its touches.
    sprite_->setScrollView(nullptr);
    down(kOnSprite);
    EXPECT_EQ(view_->getTrackedTouchCount(), 0u);
    up(kOnSprite);
    EXPECT_EQ(clicked_.size(), 1u);
}

}  // namespace
