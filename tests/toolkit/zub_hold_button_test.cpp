#include "toolkit/zub_hold_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "button_fixture.h"
#include "platform/runtime/director.h"
#include "support/frame_stepper.h"

namespace {

using platform::Vec2;
using support::stepFor;
using support::stepFrames;
using ZubNode::ZubButtonItem;
using ZubNode::ZubHoldButton;

// A hold button at (200, 200), 100 by 50, that records the frame of every run of its action.
class ZubHoldButtonTest : public button_test::ButtonTest {
protected:
    void SetUp() override {
        ButtonTest::SetUp();
        addBackstop();
        button_ = ZubHoldButton::create("btn/n.png", [this](ZubButtonItem*) {
            runs_.push_back(platform::Director::getInstance()->getTotalFrames());
        });
        button_->setPosition(200.0f, 200.0f);
        scene()->addChild(button_);
        stepFrames(1);
    }

    std::size_t held(float seconds, float dt = support::kFrame) {
        down(Vec2(200, 200));
        stepFor(seconds, dt);
        return runs_.size();
    }

    ZubHoldButton* button_ = nullptr;
    std::vector<std::uint64_t> runs_;
};

TEST_F(ZubHoldButtonTest, HeldForASecondItRunsAtZeroPointSixAndPointNine) {
    EXPECT_EQ(held(1.0f), 3u);
    up(Vec2(200, 200));
    EXPECT_EQ(runs_[1] - runs_[0], 36u);
    EXPECT_EQ(runs_[2] - runs_[1], 18u);
    stepFor(1.0f);
    EXPECT_EQ(runs_.size(), 3u);
    EXPECT_EQ(backstopTouches_, 0);
}

TEST_F(ZubHoldButtonTest, WaitsShortenAsHoldDelayOverNAndNeverGoBelowTheMinimum) {
    constexpr float kDt = 0.001f;
    held(3.0f, kDt);
    ASSERT_GT(runs_.size(), 40u);
    for (std::size_t n = 1; n < runs_.size(); ++n) {
        const double gap = static_cast<double>(runs_[n] - runs_[n - 1]) * kDt;
        const double wait = std::max(0.6 / static_cast<double>(n), 0.02);
        EXPECT_NEAR(gap, wait, kDt + 1e-6) << "wait " << n;
        EXPECT_GE(gap, 0.02 - 1e-6) << "wait " << n;
    }
}

TEST_F(ZubHoldButtonTest, ReleaseStopsTheRepeatsWithoutAClick) {
    EXPECT_EQ(held(0.3f), 1u);
    up(Vec2(200, 200));
    stepFor(2.0f);
    EXPECT_EQ(runs_.size(), 1u);

    // A new press starts the shortening over.
    runs_.clear();
    EXPECT_EQ(held(0.65f), 2u);
    up(Vec2(200, 200));
}

TEST_F(ZubHoldButtonTest, LeavingTheButtonStopsTheRepeats) {
    held(0.1f);
    move(Vec2(400, 200));
    stepFor(2.0f);
    up(Vec2(400, 200));
    EXPECT_EQ(runs_.size(), 1u);
}

// A locked look leaves the repeats running past the release; the next unlocked release stops them.
TEST_F(ZubHoldButtonTest, ALockedButtonKeepsRepeatingAfterRelease) {
    button_->stateLocked = true;
    held(0.7f);
    up(Vec2(200, 200));
    EXPECT_EQ(runs_.size(), 2u);
    stepFor(0.6f);  // the runs at 0.9, 1.1 and 1.25 s after the press
    EXPECT_EQ(runs_.size(), 5u);

    button_->stateLocked = false;
    down(Vec2(200, 200));
    up(Vec2(200, 200));
    const std::size_t afterUnlocked = runs_.size();
    stepFor(2.0f);
    EXPECT_EQ(runs_.size(), afterUnlocked);
}

// Disabling the held button shows its disabled look and leaves the press and its repeats alone.
TEST_F(ZubHoldButtonTest, ADisabledButtonRepeatsUntilReleased) {
    held(0.1f);
    button_->setEnabled(false);
    stepFor(0.9f);  // the runs at 0.6 and 0.9 s
    EXPECT_EQ(runs_.size(), 3u);
    up(Vec2(200, 200));
    stepFor(2.0f);
    EXPECT_EQ(runs_.size(), 3u);
}

TEST_F(ZubHoldButtonTest, ItSwallowsEvenWhenAskedNotTo) {
    button_->setTouchEnabled(true, false);
    tap(Vec2(200, 200));
    EXPECT_EQ(runs_.size(), 1u);
    EXPECT_EQ(backstopTouches_, 0);
}

}  // namespace
