/*
 * Drives a scroll view through injected touches and stepped frames, and checks where its container
 * ends up. Offsets are the container's position inside the view: 0 shows the bottom of the
 * content, and the most negative y shows its top. Touch moves and plain offset calls act at once,
 * while glides, bounces and animations advance as the director steps, so tests step or settle
 * before reading where these end. The delegate recorder shows how often and in what order changes
 * were told, and the backstop node shows which touches the view let through.
 */
#include "platform/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/scroll_view_delegate.h"
#include "ui_test_fixture.h"

namespace {

using platform::Node;
using platform::ScrollView;
using platform::Size;
using platform::Vec2;
using Direction = ScrollView::Direction;

// Reads the value inside the callback, so each entry is what the view held at the moment of that
// report; tests check the number and order of the entries.
class OffsetRecorder : public platform::ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    void scrollViewDidZoom(ScrollView* view) override { zooms.push_back(view->getZoomScale()); }
    std::vector<Vec2> offsets;
    std::vector<float> zooms;
};

// A 200 x 300 view at (100, 100) of the world over a 200 x 900 container, scrolled half-way.
class ScrollViewTest : public ui_test::UiTest {
protected:
    // The centre of the view in world space: 100 + 200 / 2 and 100 + 300 / 2.
    static constexpr Vec2 kInside{200, 250};

    void SetUp() override {
        // The base goes first, since the backstop and the view both need its scene.
        UiTest::SetUp();
        addBackstop();
        view_ = ScrollView::create(Size(200, 300));
        view_->setPosition(100, 100);
        view_->setContainerSize(Size(200, 900));
        view_->setDirection(Direction::VERTICAL);
        view_->setContentOffset(Vec2(0, -300));
        // Set after the starting offset, so the recorder is still empty when a test begins.
        view_->setDelegate(&recorder_);
        scene()->addChild(view_);
    }

    // Puts a finger down at `kInside` and moves it just past the threshold, where dragging starts.
    void startDrag(int id = 0) {
        // The half unit beyond the threshold matters, because a finger exactly on it does not
        // count as moved.
        down(kInside, id);
        move(kInside + Vec2(0, ScrollView::TOUCH_MOVE_THRESHOLD + 0.5f), id);
        ASSERT_TRUE(view_->isTouchMoved());
    }
    // Counts from where `startDrag` left the finger, so `dy` is the travel the content should
    // follow: from -300, `dragPoint(10)` leads to -290.
    Vec2 dragPoint(float dy) const { return kInside + Vec2(0, ScrollView::TOUCH_MOVE_THRESHOLD + 0.5f + dy); }

    // Frames run until the offset stops changing; answers their number.
    int settle(float dt = ui_test::kFrame) {
        int frames = 0;
        Vec2 last = view_->getContentOffset();
        // Any change puts `still` back to 0, so three quiet frames in a row end the loop, and the
        // returned number includes them. The cap of 1000 keeps motion that does not stop from
        // hanging the test.
        for (int still = 0; still < 3 && frames < 1000; ++frames) {
            director()->step(dt);
            still = view_->getContentOffset() == last ? still + 1 : 0;
            last = view_->getContentOffset();
        }
        return frames;
    }

    ScrollView* view_ = nullptr;
    // Lives as long as the fixture, so it is still there when TearDown resets the director.
    OffsetRecorder recorder_;
};

// Screens add their cells to the view and lay them out in the content's space: every form of
// adding puts the child into the container, so it scrolls with the content.
TEST_F(ScrollViewTest, WhatIsAddedToTheViewGoesIntoItsContainer) {
    Node* plain = Node::create();
    Node* ordered = Node::create();
    Node* tagged = Node::create();
    Node* named = Node::create();
    view_->addChild(plain);
    view_->addChild(ordered, 3);
    view_->addChild(tagged, 1, 7);
    view_->addChild(named, 2, "cell");
    for (Node* child : {plain, ordered, tagged, named}) EXPECT_EQ(child->getParent(), view_->getContainer());
    EXPECT_EQ(ordered->getLocalZOrder(), 3);
    EXPECT_EQ(view_->getContainer()->getChildByTag(7), tagged);
    EXPECT_EQ(view_->getContainer()->getChildByName("cell"), named);
    EXPECT_EQ(view_->getContainer()->getParent(), view_);
    // The container is the view's one direct child; none of the four nodes was added beside it.
    ASSERT_EQ(view_->getChildrenCount(), 1u);
    // Placed at the content's top, the cell stands at the top of the view once scrolled there.
    plain->setPosition(100, 850);
    // World y is 100 for the view, minus 600 for the offset, plus 850 for the cell: 350, which is
    // 50 below the view's top edge at 400.
    view_->setContentOffset(Vec2(0, -600));
    EXPECT_EQ(plain->convertToWorldSpace(Vec2::ZERO), Vec2(200, 350));
}

// The lower limit is the view's size minus the scaled container's: 300 - 900 = -600, and at scale
// 2, 200 - 400 = -200 and 300 - 1800 = -1500. The upper limit is 0 while the content is at least
// as large as the view.
TEST_F(ScrollViewTest, LimitsFollowTheScaledContainer) {
    EXPECT_EQ(view_->getMinContainerOffset(), Vec2(0, -600));
    EXPECT_EQ(view_->getMaxContainerOffset(), Vec2(0, 0));
    view_->getContainer()->setScale(2.0f);
    EXPECT_EQ(view_->getMinContainerOffset(), Vec2(-200, -1500));
}

TEST_F(ScrollViewTest, WithoutBounceEveryOffsetStaysInTheLimits) {
    view_->setBounceable(false);
    struct Case {
        Vec2 asked;
        Vec2 got;
    };
    // Vertical cases overshoot both ends. In the sideways ones x falls back to 0, as container and
    // view are equally wide, while y keeps its valid -100.
    const Case cases[] = {
        {{0, 50}, {0, 0}}, {{0, -700}, {0, -600}}, {{30, -100}, {0, -100}}, {{-30, -100}, {0, -100}}};
    for (const auto& c : cases) {
        view_->setContentOffset(c.asked);
        EXPECT_EQ(view_->getContentOffset(), c.got) << c.asked.x << "," << c.asked.y;
    }

    // Only 20 units are left before the limit, so a drag of 100 must stop at 0, and the release
    // must not carry it further.
    view_->setContentOffset(Vec2(0, -20));
    startDrag();
    move(dragPoint(100));
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
    up(dragPoint(100));
    settle();
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));

    // An animation to a target outside the limits ends at the nearest limit.
    view_->setContentOffset(Vec2(0, -900), true);
    settle();
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -600));
}

// The y offset is 300 - 100 = 200, which brings the container's upper edge level with the view's.
// Both the asked x of 50 and y of -50 give way to this resting place.
TEST_F(ScrollViewTest, ContentSmallerThanTheViewRestsAtTheTopLeft) {
    view_->setBounceable(false);
    view_->setContainerSize(Size(100, 100));
    view_->setContentOffset(Vec2(50, -50));
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 200));
}

// A single axis ignores travel across it, even 40 units. With BOTH the two axes count together:
// (5, 5) is enough although neither part would be alone, while (4, 5) is not.
TEST_F(ScrollViewTest, TouchCountsAsMovedOnlyPastTheThresholdAlongTheAxis) {
    struct Case {
        Direction direction;
        Vec2 travel;
        bool moved;
    };
    const Case cases[] = {
        {Direction::VERTICAL, {0, 7}, false},      {Direction::VERTICAL, {0, -7.5f}, true},
        {Direction::VERTICAL, {40, 0}, false},     {Direction::HORIZONTAL, {7, 0}, false},
        {Direction::HORIZONTAL, {-7.5f, 0}, true}, {Direction::HORIZONTAL, {0, 40}, false},
        {Direction::BOTH, {4, 5}, false},          {Direction::BOTH, {5, 5}, true},
    };
    // Larger than the view both ways, so an offset of (-300, -300) is away from the limits in each
    // direction.
    view_->setContainerSize(Size(900, 900));
    for (const auto& c : cases) {
        view_->setDirection(c.direction);
        view_->setContentOffset(Vec2(-300, -300));
        down(kInside);
        move(kInside + c.travel);
        EXPECT_EQ(view_->isTouchMoved(), c.moved) << c.travel.x << "," << c.travel.y;
        // Crossing the threshold does not move the content by the threshold.
        EXPECT_EQ(view_->getContentOffset(), Vec2(-300, -300));
        // Ends the touch before the next case, which needs a first finger and a moved flag that is
        // down again.
        cancel(kInside + c.travel);
        EXPECT_FALSE(view_->isTouchMoved());
    }
}

TEST_F(ScrollViewTest, DragMovesTheContainerAlongTheDirectionOnly) {
    struct Case {
        Direction direction;
        Vec2 expected;
    };
    const Case cases[] = {{Direction::HORIZONTAL, {-270, -300}},
                          {Direction::VERTICAL, {-300, -260}},
                          {Direction::BOTH, {-270, -260}}};
    view_->setContainerSize(Size(900, 900));
    for (const auto& c : cases) {
        view_->setDirection(c.direction);
        view_->setContentOffset(Vec2(-300, -300));
        down(kInside);
        // This move only crosses the threshold. The content follows the next one, which travels
        // (30, 40), so -300 becomes -270 in x and -260 in y where the direction allows it.
        move(kInside + Vec2(10, 10));
        move(kInside + Vec2(40, 50));
        EXPECT_EQ(view_->getContentOffset(), c.expected);
        cancel(kInside + Vec2(40, 50));
    }
}

// The last drag step of 10 becomes the first glide step, and the second is 9.5, giving -280 and
// then -270.5. The steps add up to less than 10 / 0.05 = 200, so the content stays below -90 and
// no limit disturbs the glide.
TEST_F(ScrollViewTest, ReleaseGlidesOnWithDecreasingStepsAndStops) {
    startDrag();
    move(dragPoint(10));
    up(dragPoint(10));
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -290));
    stepFrames(1);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -280));
    stepFrames(1);
    EXPECT_FLOAT_EQ(view_->getContentOffset().y, -270.5f);
    settle();
    // Each frame keeps DECELERATION_RATE of the step, and gliding ends before a step that would
    // be MIN_GLIDE_DISTANCE or less.
    double expected = -290.0;
    for (double step = 10.0; step > ScrollView::MIN_GLIDE_DISTANCE; step *= ScrollView::DECELERATION_RATE) {
        expected += step;
    }
    // The view sums in float and the loop in double, hence the tolerance.
    EXPECT_NEAR(view_->getContentOffset().y, expected, 0.01);
    EXPECT_EQ(view_->getContentOffset().x, 0.0f);
}

TEST_F(ScrollViewTest, OverPulledContentBouncesBackExactlyToItsLimit) {
    view_->setContentOffset(Vec2(0, 0));
    startDrag();
    move(dragPoint(50));
    // A repeated move has no travel, so the release has no step to glide on with and the bounce
    // starts from exactly 50.
    move(dragPoint(50));
    up(dragPoint(50));
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 50));
    // Drops the reports of the drag, leaving those of the way back, which must fall on every step
    // without swinging out again.
    recorder_.offsets.clear();
    settle();
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
    ASSERT_FALSE(recorder_.offsets.empty());
    for (std::size_t i = 1; i < recorder_.offsets.size(); ++i) {
        EXPECT_LT(recorder_.offsets[i].y, recorder_.offsets[i - 1].y);
    }
}

// The drag ends at -10 with a last step of 30, so the glide itself crosses the limit at 0 and has
// to turn into a bounce.
TEST_F(ScrollViewTest, FlingPastTheEndBouncesBack) {
    view_->setContentOffset(Vec2(0, -40));
    startDrag();
    move(dragPoint(30));
    up(dragPoint(30));
    settle();
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, FingerHoldsBouncingContentAndReleaseBringsItBack) {
    view_->setContentOffset(Vec2(0, 0));
    startDrag();
    move(dragPoint(60));
    move(dragPoint(60));
    up(dragPoint(60));
    // Few enough frames that the bounce is still under way when the finger lands.
    stepFrames(4);
    down(kInside);
    Vec2 held = view_->getContentOffset();
    EXPECT_GT(held.y, 0.0f);
    stepFrames(20);
    EXPECT_EQ(view_->getContentOffset(), held);
    // This finger never moved, yet its release must restart the way back, or the content would
    // stay beyond its limit.
    up(kInside);
    settle();
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, AnimatedOffsetReachesItsTargetExactlyWhenTheDurationIsOver) {
    struct Case {
        float duration;
        float dt;
        int frames;
    };
    // The frame count is the duration divided by the step, rounded up: 0.1 / 0.03 needs 4 frames,
    // and a step of 0.5 finishes in one. Twelve float steps of 1/60 must count as the full 0.2
    // despite rounding.
    const Case cases[] = {{ScrollView::ANIMATION_DURATION, 1.0f / 60.0f, 9},
                          {0.2f, 1.0f / 60.0f, 12},
                          {0.1f, 0.03f, 4},
                          {0.1f, 0.5f, 1}};
    for (const auto& c : cases) {
        view_->setContentOffset(Vec2(0, -300));
        const Vec2 target(0, -437.3f);
        view_->setContentOffsetInDuration(target, c.duration);
        float previous = -300.0f;
        for (int frame = 1; frame < c.frames; ++frame) {
            director()->step(c.dt);
            float y = view_->getContentOffset().y;
            // Before the last frame, y must fall each time and still lie short of the target.
            EXPECT_LT(y, previous) << c.duration << " frame " << frame;
            EXPECT_GT(y, target.y) << c.duration << " frame " << frame;
            previous = y;
        }
        director()->step(c.dt);
        EXPECT_EQ(view_->getContentOffset(), target) << c.duration;
        // One more frame shows that a finished animation leaves the offset alone.
        director()->step(c.dt);
        EXPECT_EQ(view_->getContentOffset(), target) << c.duration;
    }
}

// The last argument `false` lifts the limits even with bouncing off. Without it the same request
// is limited to (0, 0). Twelve frames cover the 0.2 seconds.
TEST_F(ScrollViewTest, AnAnimatedOffsetMayLeaveTheLimitsWhenAsked) {
    view_->setBounceable(false);
    view_->setContentOffsetInDuration(Vec2(40, 50), 0.2f, false);
    stepFrames(12);
    EXPECT_EQ(view_->getContentOffset(), Vec2(40, 50));
    view_->setContentOffsetInDuration(Vec2(40, 50), 0.2f);
    stepFrames(12);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, ZoomStaysInItsLimitsKeepsTheCentreAndTellsTheDelegate) {
    view_->setDirection(Direction::BOTH);
    view_->setContainerSize(Size(900, 900));
    view_->setContentOffset(Vec2(-100, -300));
    EXPECT_EQ(view_->getZoomScale(), 1.0f);
    view_->setZoomScale(2.0f);
    EXPECT_EQ(view_->getZoomScale(), 1.0f) << "limits of 1 and 1 until set";
    view_->setMinScale(0.4f);
    view_->setMaxScale(1.5f);
    recorder_.offsets.clear();
    const struct {
        float asked;
        float got;
    } cases[] = {{0.2f, 0.4f}, {2.0f, 1.5f}, {0.5f, 0.5f}, {1.0f, 1.0f}};
    // Keeping the centre may push the offset past a limit: at 0.4 the point lies at (80, 180) of
    // the scaled container, so the offset is (100 - 80, 150 - 180) = (20, -30), which bouncing
    // content may hold.
    for (const auto& c : cases) {
        view_->setZoomScale(c.asked);
        EXPECT_FLOAT_EQ(view_->getZoomScale(), c.got) << c.asked;
        EXPECT_FLOAT_EQ(recorder_.zooms.back(), c.got) << c.asked;
        // The content point at the view's centre, (200, 450) of the container, stays there.
        const Vec2 centre = view_->getContainer()->convertToWorldSpace(Vec2(200, 450));
        EXPECT_NEAR(centre.x, 200.0f, 0.01f) << c.asked;
        EXPECT_NEAR(centre.y, 250.0f, 0.01f) << c.asked;
    }
    // `zooms` was not cleared before the loop, so a count of 4 also shows that the refused zoom to
    // 2 and the setting of the limits told nothing.
    EXPECT_EQ(recorder_.zooms.size(), 4u);
    EXPECT_EQ(recorder_.offsets.size(), 4u);
    view_->setZoomScale(1.0f);
    EXPECT_EQ(recorder_.zooms.size(), 4u) << "the same zoom tells nothing";
}

// The zoom follows the distance between the fingers: from 100 to 125 gives 1.25. A distance of 250
// would give 2.5 and one of 20 far too little, so both stop at the limits. At x = 400 the finger
// is outside the view but still tracked.
TEST_F(ScrollViewTest, TwoFingersPinchToZoom) {
    view_->setMinScale(0.4f);
    view_->setMaxScale(1.5f);
    down(Vec2(150, 200), 0);
    down(Vec2(250, 200), 1);
    move(Vec2(275, 200), 1);
    EXPECT_FLOAT_EQ(view_->getZoomScale(), 1.25f);
    move(Vec2(400, 200), 1);
    EXPECT_FLOAT_EQ(view_->getZoomScale(), 1.5f);
    move(Vec2(170, 200), 1);
    EXPECT_FLOAT_EQ(view_->getZoomScale(), 0.4f);
    up(Vec2(170, 200), 1);
    up(Vec2(150, 200), 0);
    EXPECT_EQ(view_->getTrackedTouchCount(), 0u);
}

TEST_F(ScrollViewTest, LatestOffsetWinsOverARunningAnimation) {
    view_->setContentOffset(Vec2(0, -450), true);
    // Three of the animation's nine frames. The 20 below would reach -450 if the old animation
    // were still running.
    stepFrames(3);
    view_->setContentOffset(Vec2(0, -100));
    stepFrames(20);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -100));
}

TEST_F(ScrollViewTest, DelegateHearsEachChangeOfTheOffset) {
    view_->setContentOffset(Vec2(0, -200));
    // Repeating the current offset is no change and adds no report.
    view_->setContentOffset(Vec2(0, -200));
    EXPECT_EQ(recorder_.offsets, (std::vector<Vec2>{{0, -200}}));

    recorder_.offsets.clear();
    view_->setContentOffset(Vec2(0, -110), true);
    stepFrames(20);
    // One report for each of the nine animated frames, and none for the eleven after the end.
    EXPECT_EQ(recorder_.offsets.size(), 9u);
    EXPECT_EQ(recorder_.offsets.back(), Vec2(0, -110));

    recorder_.offsets.clear();
    // Crossing the threshold leaves the offset as it is, so the first report comes from the move
    // after it.
    startDrag();
    move(dragPoint(5));
    move(dragPoint(12));
    EXPECT_EQ(recorder_.offsets, (std::vector<Vec2>{{0, -105}, {0, -98}}));
    cancel(dragPoint(12));
}

// The first tap is left of the view, which starts at x = 100, so it reaches the backstop.
TEST_F(ScrollViewTest, ClaimsTouchesInsideTheVisibleViewAndSwallowsThem) {
    tap(Vec2(50, 250));
    EXPECT_EQ(backstopTouches(), 1);
    tap(kInside);
    EXPECT_EQ(backstopTouches(), 1);

    auto* parent = Node::create();
    // Keeps the view alive while it has no parent.
    view_->retain();
    view_->removeFromParent();
    parent->addChild(view_);
    view_->release();
    scene()->addChild(parent);
    // The view's own flag stays set; a hidden ancestor is enough to let the touch through.
    parent->setVisible(false);
    tap(kInside);
    EXPECT_EQ(backstopTouches(), 2);
}

// With touch off a new touch passes to what lies below; one already tracked still plays out.
TEST_F(ScrollViewTest, WithTouchOffANewTouchIsNotTaken) {
    EXPECT_TRUE(view_->isTouchEnabled());
    view_->setTouchEnabled(false);
    tap(kInside);
    EXPECT_EQ(backstopTouches(), 1);
    EXPECT_EQ(view_->getTrackedTouchCount(), 0u);
    view_->setTouchEnabled(true);
    startDrag();
    view_->setTouchEnabled(false);
    move(dragPoint(10));
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -290));
    up(dragPoint(10));
    EXPECT_EQ(view_->getTrackedTouchCount(), 0u);
    // Still the one tap from before: the drag began with touch on, so the view had claimed it.
    EXPECT_EQ(backstopTouches(), 1);
}

// A second finger is taken only until the first has passed the threshold. Fingers that are refused
// go on to the backstop.
TEST_F(ScrollViewTest, TracksAtMostTwoFingersAndASecondOneStopsTheDrag) {
    down(kInside, 1);
    EXPECT_TRUE(view_->isDragging());
    down(kInside + Vec2(20, 0), 2);
    EXPECT_EQ(view_->getTrackedTouchCount(), 2u);
    EXPECT_FALSE(view_->isDragging());
    down(kInside + Vec2(40, 0), 3);
    EXPECT_EQ(view_->getTrackedTouchCount(), 2u);
    EXPECT_EQ(backstopTouches(), 1);
    // With two fingers down a move no longer scrolls, and the zoom limits of 1 and 1 leave nothing
    // to pinch.
    move(kInside + Vec2(0, 50), 1);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -300));
    up(kInside, 1);
    up(kInside, 2);
    up(kInside, 3);
    EXPECT_EQ(view_->getTrackedTouchCount(), 0u);

    startDrag(4);
    down(kInside, 5);
    EXPECT_EQ(view_->getTrackedTouchCount(), 1u);
    EXPECT_EQ(backstopTouches(), 2);
}

// A touch that ends while the view is hidden or out of the scene must not stay tracked, or it
// would take up one of the two places once the view is back.
TEST_F(ScrollViewTest, TouchesEndingWhileHiddenOrAwayAreForgotten) {
    startDrag();
    view_->setVisible(false);
    up(dragPoint(0));
    view_->setVisible(true);
    EXPECT_EQ(view_->getTrackedTouchCount(), 0u);
    EXPECT_FALSE(view_->isTouchMoved());

    startDrag();
    view_->retain();
    view_->removeFromParentAndCleanup(false);
    up(dragPoint(0));
    scene()->addChild(view_);
    view_->release();
    EXPECT_EQ(view_->getTrackedTouchCount(), 0u);
    down(kInside);
    EXPECT_EQ(view_->getTrackedTouchCount(), 1u);
}

TEST_F(ScrollViewTest, GivenContainerIsUsedAndOneWithAParentIsRefused) {
    auto* container = Node::create();
    auto* view = ScrollView::create(Size(100, 100), container);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContainer(), container);
    auto& errors = captureErrors();
    // The container already belongs to the first view, so creation gives null and logs one error.
    EXPECT_EQ(ScrollView::create(Size(100, 100), container), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
