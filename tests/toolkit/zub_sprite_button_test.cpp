/*
 * Drives a sprite button with simulated touches and checks which of its listeners run, and in
 * which order. The helpers standalone and scrolled put a traced button on the scene; a test then
 * sends touch events, lets frames pass where the long-click timer matters, and compares trace_
 * with the expected list. The backstop added in SetUp counts touches that reach it because no
 * button claimed them. Sixty frames make up the second a long click needs, so frame counts are
 * chosen around that limit.
 */
#include "toolkit/zub_sprite_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "button_fixture.h"
#include "platform/scene/node.h"
#include "platform/ui/scroll_view.h"
#include "support/frame_stepper.h"

namespace {

using platform::Size;
using platform::Vec2;
using support::stepFrames;
using ZubNode::ZubButtonItem;
using ZubNode::ZubSpriteButton;

// Buttons are 100 by 50. Every listener of a traced button appends to the trace: "began",
// "moved", "pressMoved", "ended", "click" and "long".
class ZubSpriteButtonTest : public button_test::ButtonTest {
protected:
    void SetUp() override {
        ButtonTest::SetUp();
        addBackstop();
    }

    ZubSpriteButton* traced(ZubSpriteButton* button) {
        button->setOnClickListener([this](ZubButtonItem*) { trace_.push_back("click"); });
        button->setOnLongClickListener([this](ZubButtonItem*) { trace_.push_back("long"); });
        button->touchBeganListener = [this](ZubButtonItem*) { trace_.push_back("began"); };
        button->touchMovedListener = [this](ZubButtonItem*) { trace_.push_back("moved"); };
        button->pressMovedListener = [this](ZubButtonItem*) { trace_.push_back("pressMoved"); };
        button->touchEndedListener = [this](ZubButtonItem*) { trace_.push_back("ended"); };
        return button;
    }

    // A traced button at (200, 200) on the scene.
    ZubSpriteButton* standalone() {
        ZubSpriteButton* button = traced(ZubSpriteButton::create("btn/n.png", "btn/s.png", nullptr));
        button->setPosition(200.0f, 200.0f);
        scene()->addChild(button);
        stepFrames(1);
        return button;
    }

    // A vertical scroll view showing world x 100..400, y 100..300 over a taller container, and a
    // traced button centred at world (250, 200).
    ZubSpriteButton* scrolled() {
        view_ = platform::ScrollView::create(Size(300.0f, 200.0f));
        view_->setDirection(platform::ScrollView::Direction::VERTICAL);
        view_->setContainerSize(Size(300.0f, 600.0f));
        view_->setPosition(100.0f, 100.0f);
        scene()->addChild(view_);
        ZubSpriteButton* button =
            traced(ZubSpriteButton::createSprite(view_, "btn/n.png", "btn/s.png", nullptr));
        // Container coordinates: with the view at (100, 100) and nothing scrolled yet, (150, 100)
        // lands at world (250, 200). The button then covers x 200..300 and y 175..225, well inside
        // the view.
        button->setPosition(150.0f, 100.0f);
        view_->getContainer()->addChild(button);
        stepFrames(1);
        return button;
    }

    std::vector<std::string> trace_;
    platform::ScrollView* view_ = nullptr;
};

using Trace = std::vector<std::string>;

TEST_F(ZubSpriteButtonTest, ATapCallsBeganEndedAndClickOnceAndSwallows) {
    ZubSpriteButton* button = standalone();
    down(Vec2(200, 200));
    EXPECT_EQ(shown(button), "s");
    // Still inside the button, which covers x 150..250 and y 175..225; without a scroll view a
    // shift of 30 does not cost the click.
    up(Vec2(230, 210));
    EXPECT_EQ(trace_, (Trace{"began", "ended", "click"}));
    EXPECT_EQ(shown(button), "n");
    EXPECT_EQ(backstopTouches_, 0);

    tap(Vec2(200, 240));  // outside: 175..225
    EXPECT_EQ(trace_.size(), 3u);
    EXPECT_EQ(backstopTouches_, 1);
}

TEST_F(ZubSpriteButtonTest, HoldingASecondLongClicksInsteadOfClicking) {
    standalone();
    down(Vec2(200, 200));
    stepFrames(59);
    EXPECT_EQ(trace_, (Trace{"began"}));
    stepFrames(1);
    EXPECT_EQ(trace_, (Trace{"began", "long"}));
    // Two more seconds of holding show that the long click does not repeat, and the release then
    // reports just its end.
    stepFrames(120);
    up(Vec2(200, 200));
    EXPECT_EQ(trace_, (Trace{"began", "long", "ended"}));
}

TEST_F(ZubSpriteButtonTest, ReleasingBeforeTheSecondClicksAndCancelsTheLongClick) {
    standalone();
    down(Vec2(200, 200));
    stepFrames(54);
    up(Vec2(200, 200));
    stepFrames(120);
    EXPECT_EQ(trace_, (Trace{"began", "ended", "click"}));
}

// A locked look freezes the whole state change, the long-click timer's cancelling included: the
// release clicks, and the long click armed by the press still fires at 1 s.
TEST_F(ZubSpriteButtonTest, ALockedButtonsReleaseLeavesTheLongClickArmed) {
    ZubSpriteButton* button = standalone();
    button->stateLocked = true;
    down(Vec2(200, 200));
    stepFrames(30);
    up(Vec2(200, 200));
    EXPECT_EQ(trace_, (Trace{"began", "ended", "click"}));
    // 30 frames held and 30 after the release add up to the second, which is counted from the
    // press.
    stepFrames(30);
    EXPECT_EQ(trace_, (Trace{"began", "ended", "click", "long"}));
    stepFrames(120);
    EXPECT_EQ(trace_.size(), 4u);
}

TEST_F(ZubSpriteButtonTest, LeavingTheButtonGivesThePressUp) {
    ZubSpriteButton* button = standalone();
    down(Vec2(200, 200));
    move(Vec2(210, 200));
    // Outside the button, so the press is given up and pressMoved stops, while moved is still
    // reported. Coming back does not revive the press: the 90 frames bring no long click and the
    // release no click.
    move(Vec2(400, 200));
    EXPECT_EQ(shown(button), "n");
    move(Vec2(200, 200));
    stepFrames(90);
    up(Vec2(200, 200));
    EXPECT_EQ(trace_, (Trace{"began", "moved", "pressMoved", "moved", "moved", "ended"}));
}

TEST_F(ZubSpriteButtonTest, InAScrollViewTheSlopDecidesTheClick) {
    struct Case {
        Vec2 by;
        float distance;
        bool clicks;
    };
    // The limit itself still counts as a tap: with a distance of 10, a shift of 10 clicks and one
    // of 11 does not. The shifts all stay within the button, so it is the distance that decides
    // here and not leaving the button.
    for (const Case& c :
         {Case{Vec2(10, 0), 10.0f, true}, Case{Vec2(11, 0), 10.0f, false}, Case{Vec2(-10, 0), 10.0f, true},
          Case{Vec2(-11, 0), 10.0f, false}, Case{Vec2(0, 10), 10.0f, true}, Case{Vec2(0, -11), 10.0f, false},
          Case{Vec2(15, 0), 20.0f, true}}) {
        SCOPED_TRACE(::testing::Message() << c.by.x << ", " << c.by.y << " of " << c.distance);
        ZubSpriteButton* button = scrolled();
        button->setTouchDistance(c.distance);
        trace_.clear();
        down(Vec2(250, 200));
        move(Vec2(250, 200) + c.by);
        EXPECT_EQ(shown(button), c.clicks ? "s" : "n");
        if (!c.clicks) stepFrames(70);  // a given-up press has no long click either
        up(Vec2(250, 200) + c.by);
        // The move that gives the press up still reports the press moving.
        EXPECT_EQ(trace_, c.clicks ? (Trace{"began", "moved", "pressMoved", "ended", "click"})
                                   : (Trace{"began", "moved", "pressMoved", "ended"}));
        view_->removeFromParent();
    }
}

TEST_F(ZubSpriteButtonTest, InAScrollViewTheViewSeesTheTouchToo) {
    scrolled();
    down(Vec2(250, 200));
    // A button tied to a scroll view lets the touch through, which the view needs in order to
    // follow a drag that starts on the button.
    EXPECT_EQ(view_->getTrackedTouchCount(), 1u);
    up(Vec2(250, 200));
    EXPECT_EQ(trace_, (Trace{"began", "ended", "click"}));
    EXPECT_EQ(view_->getTrackedTouchCount(), 0u);
}

TEST_F(ZubSpriteButtonTest, APartOutsideTheScrollViewCannotBePressed) {
    ZubSpriteButton* button = scrolled();
    button->setPositionX(0.0f);  // world x 50..150, the view starts at 100
    // An x of 80 lies on the button but outside the view, while 120 lies on both.
    tap(Vec2(80, 200));
    EXPECT_TRUE(trace_.empty());
    tap(Vec2(120, 200));
    EXPECT_EQ(trace_, (Trace{"began", "ended", "click"}));
}

TEST_F(ZubSpriteButtonTest, HiddenDisabledOrUnderAHiddenParentClaimsNothing) {
    ZubSpriteButton* button = standalone();
    platform::Node* parent = platform::Node::create();
    scene()->addChild(parent);
    // Holds the button while it changes parents, since leaving the scene could drop the last
    // reference; it is released once the new parent has it.
    button->retain();
    button->removeFromParent();
    parent->addChild(button);
    button->release();

    // Each obstacle is undone before the next one is set, so that a refused tap has a single
    // cause. The four refused taps must reach the backstop.
    button->setVisible(false);
    tap(Vec2(200, 200));
    button->setVisible(true);
    button->setEnabled(false);
    tap(Vec2(200, 200));
    button->setEnabled(true);
    parent->setVisible(false);
    tap(Vec2(200, 200));
    parent->setVisible(true);
    button->setTouchEnabled(false, true);
    tap(Vec2(200, 200));
    EXPECT_TRUE(trace_.empty());
    EXPECT_EQ(backstopTouches_, 4);

    button->setTouchEnabled(true, true);
    tap(Vec2(200, 200));
    EXPECT_EQ(trace_, (Trace{"began", "ended", "click"}));
}

TEST_F(ZubSpriteButtonTest, DisablingDuringThePressPreventsTheClick) {
    ZubSpriteButton* button = standalone();
    down(Vec2(200, 200));
    // Whether the button is enabled matters again at the release: the end is still reported, but
    // the click is not.
    button->setEnabled(false);
    up(Vec2(200, 200));
    EXPECT_EQ(trace_, (Trace{"began", "ended"}));
}

TEST_F(ZubSpriteButtonTest, ACancelledTouchEndsThePressWithoutAClick) {
    ZubSpriteButton* button = standalone();
    down(Vec2(200, 200));
    cancel(Vec2(200, 200));
    stepFrames(70);
    EXPECT_EQ(trace_, (Trace{"began", "ended"}));
    EXPECT_EQ(shown(button), "n");
}

TEST_F(ZubSpriteButtonTest, AClickMayRemoveTheButton) {
    ZubSpriteButton* button = standalone();
    button->setOnClickListener([this](ZubButtonItem* sender) {
        // Removes the button from inside its own click. The next statement still uses the
        // listener's captured this, so the listener has to stay alive until the call returns.
        sender->removeFromParent();
        trace_.push_back("gone");
    });
    tap(Vec2(200, 200));
    EXPECT_EQ(trace_, (Trace{"began", "ended", "gone"}));
    EXPECT_EQ(scene()->getChildrenCount(), 1u);  // the backstop
    stepFrames(1);
}

TEST_F(ZubSpriteButtonTest, SettingAScrollViewStopsTheSwallowing) {
    ZubSpriteButton* button = standalone();
    platform::ScrollView* view = platform::ScrollView::create(Size(750.0f, 1334.0f));
    // Placed behind the button, which does not become its child: being set as the button's scroll
    // view is enough to let touches through.
    scene()->addChild(view, -1);
    button->setScrollView(view);
    EXPECT_EQ(button->getScrollView(), view);
    tap(Vec2(200, 200));
    EXPECT_EQ(backstopTouches_, 0);  // the full-screen view claims it behind the button
    EXPECT_EQ(trace_, (Trace{"began", "ended", "click"}));
    // Without a scroll view the button swallows again. The count is read while the touch is down,
    // because a release would bring it back to 0 anyway.
    button->setScrollView(nullptr);
    down(Vec2(200, 200));
    EXPECT_EQ(view->getTrackedTouchCount(), 0u);
    up(Vec2(200, 200));
}

}  // namespace
