/*
 * Covers the error popup: its texts and layout, its two callbacks, its relabelled buttons and the
 * callback that runs after a delay. The fixture looks up the panel and menu once and the tests
 * then show, press and let time pass. Two rules shape the order of calls: a show is ignored while
 * an error is already up, and the delayed callback is set after the show and is dropped when a
 * button is pressed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "popup_fixture.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace {

using platform::Vec2;
using ZubNode::ZubButtonItem;
using ZubNode::ZubLabel;

class ErrorPopupTest : public toolkit_test::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        manager()->initPopupManager(scene());
        panel = systemLayers(scene()).at(ERROR)->getChildByTag(100);
        // Stops the setup here if the panel is missing, because the next lookup goes through it.
        ASSERT_NE(panel, nullptr);
        menu = panel->getChildByTag(1003);
        ASSERT_NE(menu, nullptr);
    }

    ZubButtonItem* button(int tag) const { return static_cast<ZubButtonItem*>(menu->getChildByTag(tag)); }
    std::string text(int tag) const { return static_cast<ZubLabel*>(panel->getChildByTag(tag))->getString(); }
    void press(int tag) { tap(button(tag)->convertToWorldSpaceAR(Vec2::ZERO)); }

    // The callbacks copy the title but keep a pointer to the log, so the log has to live as long
    // as a button can still be pressed.
    void show(const std::string& title, std::vector<std::string>* log) {
        manager()->showErrorPopup(
            PopupManager::TYPE_TWO_BUTTON, title, "body", [log, title] { log->push_back(title + " yes"); },
            [log, title] { log->push_back(title + " no"); });
    }

    platform::Node* panel = nullptr;
    platform::Node* menu = nullptr;
};

TEST_F(ErrorPopupTest, ShowsTextsButtonsAndFitsItsPanel) {
    manager()->showErrorPopup(PopupManager::TYPE_TWO_BUTTON, "Title", "Body", {}, {});
    EXPECT_TRUE(manager()->isErrorPopup());
    EXPECT_TRUE(soundRequested("sound/ui/ui_popup.mp3"));
    EXPECT_EQ(text(1001), "Title");
    EXPECT_EQ(text(1002), "Body");
    EXPECT_EQ(button(1)->label->getString(), "COMMON_1733");
    EXPECT_EQ(button(2)->label->getString(), "COMMON_959");
    EXPECT_EQ(button(1)->getContentSize(), platform::Size(230, 84));
    // T = 60; B = 39 raised to 200.
    EXPECT_EQ(panel->getContentSize(), platform::Size(658, 60 + 200 + 290));
    // The title sits at 60 + 200 + 230 = 490 and the body at 300, in a panel that is 60 + 200 +
    // 290 = 550 high.
    EXPECT_EQ(panel->getChildByTag(1001)->getPositionY(), 260 + 230);
    EXPECT_EQ(panel->getChildByTag(1002)->getPositionY(), 200 + 100);
    EXPECT_EQ(button(1)->getPosition(), Vec2(658 * 0.7f, 120));
    EXPECT_EQ(button(2)->getPosition(), Vec2(658 * 0.3f, 120));
    EXPECT_TRUE(button(2)->isVisible());

    // Needed before the next show, which would be ignored while this popup is still up.
    manager()->hideErrorPopup();
    EXPECT_FALSE(manager()->isErrorPopup());
    manager()->showErrorPopup(PopupManager::TYPE_ONE_BUTTON, "Title", "Body", {}, {});
    EXPECT_FALSE(button(2)->isVisible());
    EXPECT_EQ(button(1)->getPosition(), Vec2(658 * 0.5f, 120));
}

TEST_F(ErrorPopupTest, ASecondShowWhileOneIsUpIsDropped) {
    std::vector<std::string> log;
    show("first", &log);
    show("second", &log);
    EXPECT_EQ(text(1001), "first");
    // The press logs first no, so the ignored show replaced neither the texts nor the callbacks.
    // It also closes the popup, which is why the third show is accepted.
    press(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first no"}));
    EXPECT_FALSE(manager()->isErrorPopup());

    show("third", &log);
    EXPECT_EQ(text(1001), "third");
    press(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first no", "third yes"}));
}

TEST_F(ErrorPopupTest, TimeCallbackRunsOnceAfterItsDelay) {
    int due = 0;
    manager()->showErrorPopup(PopupManager::TYPE_ONE_BUTTON, "t", "b", {}, {});
    manager()->setErrorTimeCallback(2.0f, [&] { ++due; });
    // The checks fall at 1.9 s and 2.1 s, on both sides of the delay of 2 s. Three more seconds
    // show that the callback does not repeat, and running it leaves the popup up.
    support::stepFor(1.9f);
    EXPECT_EQ(due, 0);
    support::stepFor(0.2f);
    EXPECT_EQ(due, 1);
    support::stepFor(3.0f);
    EXPECT_EQ(due, 1);
    EXPECT_TRUE(manager()->isErrorPopup());
}

TEST_F(ErrorPopupTest, PressingAButtonFirstCancelsTheTimeCallback) {
    int due = 0;
    manager()->showErrorPopup(PopupManager::TYPE_ONE_BUTTON, "t", "b", {}, {});
    manager()->setErrorTimeCallback(1.0f, [&] { ++due; });
    press(1);
    // Twice the delay passes, so a callback that was still waiting would have run by now.
    support::stepFor(2.0f);
    EXPECT_EQ(due, 0);
}

TEST_F(ErrorPopupTest, ButtonLabelsCanBeChanged) {
    manager()->showErrorPopup(PopupManager::TYPE_TWO_BUTTON, "t", "b", {}, {});
    // Replaces the standard labels, COMMON_1733 and COMMON_959, while the popup is up.
    manager()->setErrorButtonYes("Retry");
    manager()->setErrorButtonNo("Quit");
    EXPECT_EQ(button(1)->label->getString(), "Retry");
    EXPECT_EQ(button(2)->label->getString(), "Quit");
}

}  // namespace
