/*
 * Checks how a scroll bar node mirrors a scroll view: which axes show a bar, how long it is, where
 * it stands and when it fades. A test builds a view with its bar through makeBar, usually moves
 * the view's offset with scrollTo, and reads the bar sprites after a frame has run. Within limits
 * the length is view * view / content, and the position is the scrolled share of the track the bar
 * leaves free. Offsets run from 0 down to view minus content, so they are negative while in range.
 */
#include "toolkit/zub_scroll_bar.h"

#include <gtest/gtest.h>

#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "support/frame_stepper.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"

namespace {

using platform::Scale9Sprite;
using platform::ScrollView;
using platform::Size;
using platform::Vec2;
using Direction = ScrollView::Direction;

// A 200 x 300 view at (50, 80) with its bar node beside it in the scene.
class ZubScrollBarTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        resources_.writePng("res/bar_v.png", 6, 20);
        resources_.writePng("res/bar_h.png", 20, 6);
    }

    // May be called more than once in a test: earlier pairs stay in the scene, while view_ and
    // bar_ move on to the newest. The bar is a sibling of the view, not its child.
    ZubScrollBar* makeBar(Direction direction, const Size& content) {
        view_ = ScrollView::create(Size(200, 300));
        view_->setPosition(50, 80);
        view_->setDirection(direction);
        view_->setContainerSize(content);
        scene()->addChild(view_);
        bar_ = ZubScrollBar::create(view_, "res/bar_v.png", "res/bar_h.png");
        scene()->addChild(bar_);
        return bar_;
    }

    // Sets the offset and lets the bar see it.
    void scrollTo(const Vec2& offset) {
        view_->setContentOffset(offset);
        support::stepFrames(1);
    }

    testing_support::ResourceDir resources_;
    ScrollView* view_ = nullptr;
    ZubScrollBar* bar_ = nullptr;
};

TEST_F(ZubScrollBarTest, BarsStartAtTheViewEdgesAndOnlyScrollableAxesShow) {
    makeBar(Direction::VERTICAL, Size(200, 600));
    EXPECT_EQ(bar_->getPosition(), Vec2(50, 80));
    Scale9Sprite* v = bar_->getBarV();
    Scale9Sprite* h = bar_->getBarH();
    ASSERT_NE(v, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(v->getParent(), bar_);
    EXPECT_EQ(v->getAnchorPoint(), Vec2(0.5f, 0.0f));
    // Relative to the bar node, which stands at the view's own position, x 200 is the view's right
    // edge. No frame has been stepped, so this must hold as soon as the bar is made and added.
    EXPECT_EQ(v->getPosition(), Vec2(200, 0));
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->getOpacity(), 255);
    EXPECT_EQ(h->getAnchorPoint(), Vec2(0.0f, 0.5f));
    EXPECT_FALSE(h->isVisible());
    EXPECT_EQ(h->getOpacity(), 0);
}

TEST_F(ZubScrollBarTest, LengthIsTheVisibleShareButNeverBelowATenth) {
    struct Case {
        float contentHeight;
        bool shown;
        float length;
    };
    // Content 600 high gives 300 * 300 / 600 = 150, and 3000 gives 30. At 15000 the share would be
    // 6, so the floor of a tenth of the view, 30, takes over. Content no taller than the view,
    // equal height included, shows no bar.
    const Case cases[] = {
        {300, false, 0}, {150, false, 0}, {600, true, 150}, {3000, true, 30}, {15000, true, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contentHeight);
        makeBar(Direction::VERTICAL, Size(200, c.contentHeight));
        // The frame that sees the new offset refreshes the bar.
        scrollTo(view_->getMinContainerOffset());
        EXPECT_EQ(bar_->getBarV()->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(bar_->getBarV()->getContentSize().height, c.length);
        }
        EXPECT_EQ(bar_->getBarV()->getContentSize().width, 6.0f);
    }
}

TEST_F(ZubScrollBarTest, VerticalBarFollowsTheOffset) {
    makeBar(Direction::VERTICAL, Size(200, 600));
    Scale9Sprite* v = bar_->getBarV();
    EXPECT_FLOAT_EQ(v->getPositionY(), 0);
    scrollTo(Vec2(0, -150));
    EXPECT_FLOAT_EQ(v->getPositionY(), 75);
    scrollTo(Vec2(0, -300));
    EXPECT_FLOAT_EQ(v->getPositionY(), 150);
    EXPECT_EQ(v->getAnchorPoint(), Vec2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(v->getContentSize().height, 150);
}

// Past the minimum the bar is pinned by its top end at y 300, past 0 by its bottom end at y 0, so
// it shrinks towards that edge. A pull of 20 takes a fifth of the length, 30 to 24, and a pull of
// 60 stops at half, 15. The last case is back in range and must have the full length again.
TEST_F(ZubScrollBarTest, PullingPastAnEndShrinksTheBarDownToHalf) {
    makeBar(Direction::VERTICAL, Size(200, 3000));
    struct Case {
        float offset;
        Vec2 anchor;
        float y;
        float length;
    };
    // min = -2700, L = 30.
    const Case cases[] = {{-2720, {0.5f, 1.0f}, 300, 24},
                          {-2760, {0.5f, 1.0f}, 300, 15},
                          {20, {0.5f, 0.0f}, 0, 24},
                          {60, {0.5f, 0.0f}, 0, 15},
                          {-1350, {0.5f, 0.0f}, 135, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        scrollTo(Vec2(0, c.offset));
        EXPECT_EQ(bar_->getBarV()->getAnchorPoint(), c.anchor);
        EXPECT_FLOAT_EQ(bar_->getBarV()->getPositionY(), c.y);
        EXPECT_FLOAT_EQ(bar_->getBarV()->getContentSize().height, c.length);
    }
}

TEST_F(ZubScrollBarTest, HorizontalBarUsesTheWidthAndItsOwnAnchors) {
    makeBar(Direction::HORIZONTAL, Size(2000, 300));
    Scale9Sprite* h = bar_->getBarH();
    EXPECT_FALSE(bar_->getBarV()->isVisible());
    ASSERT_TRUE(h->isVisible());
    // 200 * 200 / 2000 = 20. Halfway, at -900 of -1800, the bar stands at half of its free track:
    // (200 - 20) / 2 = 90.
    EXPECT_FLOAT_EQ(h->getContentSize().width, 20);
    EXPECT_EQ(h->getContentSize().height, 6.0f);
    scrollTo(Vec2(-900, 0));
    EXPECT_EQ(h->getAnchorPoint(), Vec2(0.0f, 0.5f));
    EXPECT_FLOAT_EQ(h->getPositionX(), 90);
    scrollTo(Vec2(-1820, 0));
    EXPECT_EQ(h->getAnchorPoint(), Vec2(1.0f, 0.5f));
    EXPECT_FLOAT_EQ(h->getPositionX(), 200);
    EXPECT_FLOAT_EQ(h->getContentSize().width, 16);
    EXPECT_FALSE(bar_->getBarV()->isVisible());
}

TEST_F(ZubScrollBarTest, BothDirectionsRefreshBothBars) {
    makeBar(Direction::BOTH, Size(400, 600));
    scrollTo(Vec2(-100, -150));
    EXPECT_FLOAT_EQ(bar_->getBarH()->getPositionX(), 50);
    EXPECT_FLOAT_EQ(bar_->getBarV()->getPositionY(), 75);
    EXPECT_TRUE(bar_->getBarH()->isVisible());
    EXPECT_TRUE(bar_->getBarV()->isVisible());
}

TEST_F(ZubScrollBarTest, ContentThatStopsScrollingHidesItsBarWithoutAScroll) {
    makeBar(Direction::BOTH, Size(400, 600));
    // The offset is not touched, so the bar has to notice the size change itself. A height of 300
    // equals the view's and leaves nothing to scroll, while the width of 400 still exceeds 200.
    view_->setContainerSize(Size(400, 300));
    support::stepFrames(1);
    EXPECT_TRUE(bar_->getBarH()->isVisible());
    EXPECT_FALSE(bar_->getBarV()->isVisible());
}

TEST_F(ZubScrollBarTest, WithAutoHideEachScrollShowsTheBarThenItFades) {
    makeBar(Direction::VERTICAL, Size(200, 3000));
    bar_->setAutoHide(true);
    Scale9Sprite* v = bar_->getBarV();
    for (int step = 1; step <= 10; ++step) {
        scrollTo(Vec2(0, -100.0f * step));
        ASSERT_EQ(v->getOpacity(), 255);
    }
    support::stepFrames(45);
    EXPECT_EQ(v->getOpacity(), 255);
    support::stepFrames(15);
    // The wait takes 45 frames and the fade 30, so 15 frames into the fade half of 255 is left.
    // One frame is worth 8.5 of opacity, so a tolerance of 2 still catches a fade that is a frame
    // off.
    EXPECT_NEAR(v->getOpacity(), 128, 2);
    // A scroll in mid-fade starts the wait over.
    scrollTo(Vec2(0, -50));
    EXPECT_EQ(v->getOpacity(), 255);
    support::stepFrames(45);
    EXPECT_EQ(v->getOpacity(), 255);
    support::stepFrames(30);
    EXPECT_EQ(v->getOpacity(), 0);
    EXPECT_TRUE(v->isVisible());
}

TEST_F(ZubScrollBarTest, WithoutAutoHideTheBarStaysOpaque) {
    makeBar(Direction::VERTICAL, Size(200, 3000));
    scrollTo(Vec2(0, -100));
    support::stepFor(3.0f);
    EXPECT_EQ(bar_->getBarV()->getOpacity(), 255);
    EXPECT_EQ(bar_->getBarV()->getNumberOfRunningActions(), 0u);
}

TEST_F(ZubScrollBarTest, TheBarOutlivesARemovedView) {
    makeBar(Direction::VERTICAL, Size(200, 3000));
    // Once the parent drops the view, the calls on view_ below are valid only if something besides
    // the scene still holds it. The bar must go on following it: 1350 / 2700 * 270 = 135.
    view_->removeFromParent();
    support::stepFrames(2);
    ASSERT_EQ(bar_->getScrollView(), view_);
    view_->setContentOffset(Vec2(0, -1350));
    support::stepFrames(1);
    EXPECT_FLOAT_EQ(bar_->getBarV()->getPositionY(), 135);
}

TEST_F(ZubScrollBarTest, AReplacedBarTakesTheOldOnesPlace) {
    makeBar(Direction::VERTICAL, Size(200, 600));
    Scale9Sprite* old = bar_->getBarV();
    Scale9Sprite* replacement = Scale9Sprite::create("res/bar_h.png");
    bar_->setBarV(replacement);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(replacement->getParent(), bar_);
    scrollTo(Vec2(0, -150));
    EXPECT_FLOAT_EQ(replacement->getContentSize().height, 150);

    // A sprite that already has a parent is refused, and the current bar stays in place.
    Scale9Sprite* elsewhere = Scale9Sprite::create("res/bar_v.png");
    scene()->addChild(elsewhere);
    bar_->setBarV(elsewhere);
    EXPECT_EQ(bar_->getBarV(), replacement);
}

TEST_F(ZubScrollBarTest, AMissingImageLeavesThatAxisWithoutABarAndAMissingViewNoBarNode) {
    makeBar(Direction::VERTICAL, Size(200, 600));
    ZubScrollBar* bar = ZubScrollBar::create(view_, "res/bar_v.png", "res/none.png");
    ASSERT_NE(bar, nullptr);
    scene()->addChild(bar);
    // The direction is widened after creation so that the horizontal axis becomes scrollable while
    // its bar is null; the refresh has to skip that axis and still move the vertical bar.
    view_->setDirection(Direction::BOTH);
    view_->setContainerSize(Size(400, 600));
    scrollTo(Vec2(-100, -150));
    EXPECT_EQ(bar->getBarH(), nullptr);
    EXPECT_FLOAT_EQ(bar->getBarV()->getPositionY(), 75);
    EXPECT_EQ(ZubScrollBar::create(nullptr, "res/bar_v.png", "res/bar_h.png"), nullptr);
}

}  // namespace
