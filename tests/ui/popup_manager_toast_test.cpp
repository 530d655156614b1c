/*
 * Drives toasts through simulated time with stepFor and checks their text, opacity, size, touch
 * handling and queue. A toast lives about two seconds, so steps stop just before or just after a
 * boundary to leave room for frame rounding. Touches that pass the toast are counted by the
 * fixture's backstop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/frame_stepper.h"
#include "toast_fixture.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace {

using platform::Vec2;
using support::stepFor;

using ToastPopupTest = toolkit_test::ToastTest;

TEST_F(ToastPopupTest, WaitsOneAndAHalfSecondsThenFadesOverHalfASecond) {
    int closed = 0;
    manager()->showToastPopup("Saved", false, [&] { ++closed; });
    EXPECT_TRUE(manager()->isToastPopup());
    EXPECT_EQ(toastText(), "Saved");
    EXPECT_EQ(toastBackground()->getOpacity(), 255);

    stepFor(1.45f);
    EXPECT_EQ(toastBackground()->getOpacity(), 255);
    // The total is now 1.75 s, halfway through the fade, so an even fade leaves about 127 of 255.
    // The wide bounds tolerate a frame or so either way.
    stepFor(0.3f);
    EXPECT_GT(toastBackground()->getOpacity(), 60);
    EXPECT_LT(toastBackground()->getOpacity(), 195);
    EXPECT_TRUE(manager()->isToastPopup());
    EXPECT_EQ(closed, 0);

    // At 2.05 s the fade is over; the close callback must have run once, and not earlier while the
    // toast was still fading.
    stepFor(0.3f);
    EXPECT_FALSE(manager()->isToastPopup());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(soundRequested("sound/ui/ui_popup.mp3"));
}

TEST_F(ToastPopupTest, ANewToastReplacesTheOneOnScreenForAFullTwoSeconds) {
    std::vector<std::string> closed;
    manager()->showToastPopup("first", false, [&] { closed.push_back("first"); });
    // The first toast is already fading at 1.8 s. Had its timer survived the replacement, it would
    // end the second toast 0.2 s later.
    stepFor(1.8f);
    manager()->showToastPopup("second", false, [&] { closed.push_back("second"); });
    EXPECT_EQ(toastText(), "second");
    EXPECT_EQ(toastBackground()->getOpacity(), 255);

    stepFor(1.9f);
    EXPECT_TRUE(manager()->isToastPopup());
    EXPECT_TRUE(closed.empty());
    stepFor(0.2f);
    EXPECT_FALSE(manager()->isToastPopup());
    // The replaced toast's callback is dropped, not run late: only "second" is recorded.
    EXPECT_EQ(closed, std::vector<std::string>{"second"});
}

TEST_F(ToastPopupTest, FittedBackgroundFollowsTheTextUnfittedStays140High) {
    // A leftover scale is planted here to prove that showing a toast sets it back to 1.
    toastLayer()->setScale(0.5f);
    manager()->showToastPopup("one\ntwo\nthree", true, {});
    const auto* label = toastBackground()->getChildByTag<ZubNode::ZubLabel>(101);
    ASSERT_EQ(label->getStringNumLines(), 3u);
    const float height = label->getContentSize().height;
    // A fitted background is the label's height plus a tenth, with the label centred in it.
    EXPECT_FLOAT_EQ(toastBackground()->getContentSize().height, height * 1.1f);
    EXPECT_EQ(toastBackground()->getContentSize().width, kToastWidth);
    EXPECT_EQ(toastLayer()->getScale(), 1.0f);
    EXPECT_EQ(label->getPosition(), Vec2(kToastWidth / 2, height * 1.1f / 2));

    manager()->showToastPopup("one\ntwo\nthree", false, {});
    EXPECT_EQ(toastBackground()->getContentSize().height, 140.0f);
    // The label pointer from the first toast is read again, so the same node must be reused; half
    // of 140 puts it at 70.
    EXPECT_EQ(label->getPosition(), Vec2(kToastWidth / 2, 70));
}

TEST_F(ToastPopupTest, OnlyTheUntouchableToastHoldsBackTouches) {
    manager()->showToastPopup("plain", false, {});
    tap(Vec2(375, 667));
    EXPECT_EQ(backstopTouches(), 1);

    manager()->showToastUntouchable("wait");
    EXPECT_EQ(toastText(), "wait");
    tap(Vec2(375, 667));
    tap(Vec2(5, 5));
    // The count stays at 1 because both taps, centre and corner, were held back.
    EXPECT_EQ(backstopTouches(), 1);
    stepFor(2.05f);
    EXPECT_FALSE(manager()->isToastPopup());
    tap(Vec2(5, 5));
    EXPECT_EQ(backstopTouches(), 2);

    // Replaced by a plain toast, it lets touches through at once.
    manager()->showToastUntouchable("wait");
    manager()->showToastPopup("plain", false, {});
    tap(Vec2(5, 5));
    EXPECT_EQ(backstopTouches(), 3);
}

TEST_F(ToastPopupTest, QueueKeepsTheLastThreeTextsAndShowsOneAfterEachQueuedToast) {
    manager()->showToastPopup("on screen", false, {});
    // Four texts arrive while a toast is up and only three fit, so the oldest, "q1", is dropped
    // and q2, q3, q4 wait.
    for (const char* text : {"q1", "q2", "q3", "q4"}) manager()->showToastQueue(text);
    EXPECT_EQ(toastText(), "on screen");
    stepFor(2.05f);
    // The plain toast does not look at the queue.
    EXPECT_FALSE(manager()->isToastPopup());

    // With nothing on screen the new text is shown at once, ahead of the older waiting ones. When
    // it ends, q2 follows.
    manager()->showToastQueue("now");
    EXPECT_EQ(toastText(), "now");
    stepFor(2.05f);
    EXPECT_TRUE(manager()->isToastPopup());
    EXPECT_EQ(toastText(), "q2");
    stepFor(2.05f);
    // A toast taken from the queue does not pull the next one, so q3 waits until another
    // showToastQueue call starts and finishes.
    EXPECT_FALSE(manager()->isToastPopup());

    manager()->showToastQueue("again");
    stepFor(2.05f);
    EXPECT_EQ(toastText(), "q3");
}

}  // namespace
