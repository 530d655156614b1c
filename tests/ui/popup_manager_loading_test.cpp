/*
 * Drives the loading layer through its show and hide calls and steps frames to check its timing. A
 * plain show blocks touches at once but stays invisible for a fifth of a second; a sticky one,
 * marked by tag 1 on the layer, ignores plain shows and unforced hides. Taps that get through are
 * seen in the fixture's backstop count.
 */
#include <gtest/gtest.h>

#include "popup_fixture.h"
#include "support/frame_stepper.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

using platform::Vec2;

class LoadingPopupTest : public toolkit_test::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        manager()->initPopupManager(scene());
        layer = systemLayers(scene()).at(LOADING);
        spinner = layer->getChildByTag(100);
        // The cancel button is found by its type among the layer's children, while the spinner is
        // found by its tag.
        for (platform::Node* child : layer->getChildren()) {
            if (auto* button = dynamic_cast<TextButton*>(child)) cancel = button;
        }
        ASSERT_NE(cancel, nullptr);
    }

    // Both parts must have reached their full values: 100 for the dimmed layer and 255 for the
    // spinner on it.
    bool spinnerShown() const { return layer->getOpacity() == 100 && spinner->getOpacity() == 255; }

    PLayerColor* layer = nullptr;
    platform::Node* spinner = nullptr;
    TextButton* cancel = nullptr;
};

TEST_F(LoadingPopupTest, IsBuiltHiddenWithATurningSpinnerAndAHiddenCancelButton) {
    EXPECT_FALSE(manager()->isLoadingPopup());
    EXPECT_EQ(layer->getTag(), 0);
    EXPECT_EQ(spinner->getPosition(), Vec2(375, 667));
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_EQ(cancel->getPosition(), Vec2(375, 467));
    ASSERT_NE(cancel->label, nullptr);
    EXPECT_EQ(cancel->label->getString(), "COMMON_1507");
    const float before = spinner->getRotation();
    support::stepFor(0.5f);
    // Half a turn in half a second, so one full turn takes a second.
    EXPECT_NEAR(spinner->getRotation() - before, 180.0f, 0.5f);
}

TEST_F(LoadingPopupTest, QuickRequestBlocksTouchesButNeverShowsTheSpinner) {
    manager()->showLoadingPopup(false, 0.0f);
    EXPECT_TRUE(manager()->isLoadingPopup());
    EXPECT_EQ(layer->getOpacity(), 0);
    tap(Vec2(375, 667));
    EXPECT_EQ(backstopTouches(), 0);
    // The hide comes at 0.15 s, before the spinner is due at 0.2 s. The further half second proves
    // that the pending appearance was cancelled too.
    support::stepFor(0.15f);
    manager()->hideLoadingPopup(false);
    support::stepFor(0.5f);
    EXPECT_FALSE(manager()->isLoadingPopup());
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_EQ(spinner->getOpacity(), 0);
    tap(Vec2(375, 667));
    EXPECT_EQ(backstopTouches(), 1);
}

TEST_F(LoadingPopupTest, SlowRequestShowsTheSpinnerAfterAFifthOfASecond) {
    manager()->showLoadingPopup(false, 0.0f);
    // 0.18 s is just short of the limit, and the next 0.03 s brings it to 0.21 s.
    support::stepFor(0.18f);
    EXPECT_FALSE(spinnerShown());
    support::stepFor(0.03f);
    EXPECT_TRUE(spinnerShown());
}

TEST_F(LoadingPopupTest, StickyOneGoesOnlyWithAForcedHide) {
    manager()->showLoadingPopup(true, 0.0f);
    EXPECT_EQ(layer->getTag(), 1);
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_EQ(spinner->getOpacity(), 0);

    // Neither show may replace the sticky one. The second has a one-second limit, and stepping two
    // seconds shows that it started no hide of its own.
    manager()->showLoadingPopup(false, 0.0f);
    manager()->showLoadingPopup(false, 1.0f);
    manager()->hideLoadingPopup(false);
    support::stepFor(2.0f);
    EXPECT_TRUE(manager()->isLoadingPopup());
    EXPECT_EQ(layer->getTag(), 1);
    EXPECT_EQ(layer->getOpacity(), 0);
    tap(Vec2(10, 10));
    EXPECT_EQ(backstopTouches(), 0);

    manager()->hideLoadingPopup(true);
    EXPECT_FALSE(manager()->isLoadingPopup());
    EXPECT_EQ(layer->getTag(), 0);
    // The forced hide cleared the tag, so an ordinary show and hide pair works again.
    manager()->showLoadingPopup(false, 0.0f);
    manager()->hideLoadingPopup(false);
    EXPECT_FALSE(manager()->isLoadingPopup());
}

TEST_F(LoadingPopupTest, TimedRequestHidesItselfUnlessAStickyOneTookOver) {
    manager()->showLoadingPopup(false, 3.0f);
    support::stepFor(2.9f);
    EXPECT_TRUE(manager()->isLoadingPopup());
    support::stepFor(0.2f);
    EXPECT_FALSE(manager()->isLoadingPopup());

    manager()->showLoadingPopup(false, 3.0f);
    support::stepFor(1.0f);
    // The sticky show arrives one second into the timed one. By the last check four seconds have
    // passed since the timed show, so its end at three seconds must have been dropped.
    manager()->showLoadingPopup(true, 0.0f);
    support::stepFor(3.0f);
    EXPECT_TRUE(manager()->isLoadingPopup());
}

TEST_F(LoadingPopupTest, CancelButtonHidesItselfAndCallsBackWhileTheLoadingStays) {
    int cancels = 0;
    manager()->showLoadingWithCancelPopup([&] { ++cancels; }, false);
    EXPECT_TRUE(cancel->isVisible());
    tap(cancel->convertToWorldSpaceAR(Vec2::ZERO));
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_TRUE(manager()->isLoadingPopup());

    // An empty callback: the button only hides itself.
    manager()->showLoadingWithCancelPopup({}, false);
    tap(cancel->convertToWorldSpaceAR(Vec2::ZERO));
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(cancel->isVisible());
    // A plain show over it takes the button away.
    manager()->showLoadingWithCancelPopup([&] { ++cancels; }, false);
    manager()->showLoadingPopup(false, 0.0f);
    EXPECT_FALSE(cancel->isVisible());
}

}  // namespace
