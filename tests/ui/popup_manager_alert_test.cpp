/*
 * Tests the alert popup of PopupManager: its texts, layout, buttons, countdown, price button and
 * the lifetime of its callbacks. SetUp builds the manager's layers into the scene and looks up the
 * alert's panel and menu, whose nodes serve one alert after another. That is why many cases open a
 * second alert and check that nothing of the first remains. Buttons are pressed with real taps at
 * their world positions, and time moves only when a case steps it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/sprite.h"
#include "popup_fixture.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"

namespace {

using platform::Vec2;
using ZubNode::ZubButtonItem;
using ZubNode::ZubLabel;

class AlertPopupTest : public toolkit_test::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The layers exist only after this call, so the lookups below must follow it.
        manager()->initPopupManager(scene());
        panel = systemLayers(scene()).at(ALERT)->getChildByTag(100);
        ASSERT_NE(panel, nullptr);
        menu = panel->getChildByTag(1003);
        ASSERT_NE(menu, nullptr);
        // The button accessors index this menu and cast without checking, so the count is verified
        // before a case uses them.
        ASSERT_EQ(menu->getChildrenCount(), 3u);
    }

    // The menu's child order is fixed as yes, no, price; changing it would make these casts wrong.
    ZubButtonItem* yes() const { return static_cast<ZubButtonItem*>(menu->getChildren().at(0)); }
    ZubButtonItem* no() const { return static_cast<ZubButtonItem*>(menu->getChildren().at(1)); }
    PriceButton* price() const { return static_cast<PriceButton*>(menu->getChildren().at(2)); }
    // Tag 1001 is the title, 1002 the body and 1004 the optional sub-text.
    ZubLabel* label(int tag) const { return static_cast<ZubLabel*>(panel->getChildByTag(tag)); }
    std::string yesText() const { return yes()->label->getString(); }
    // The AR conversion measures from the anchor point, so zero gives the middle of a node
    // anchored at its centre.
    static Vec2 centreOf(const platform::Node* node) { return node->convertToWorldSpaceAR(Vec2::ZERO); }

    // The callbacks keep the raw pointer, so log must outlive the alert.
    void showTwoButtons(std::vector<std::string>* log) {
        manager()->showAlertPopup(
            PopupManager::TYPE_TWO_BUTTON, "title", "body", [log] { log->push_back("yes"); },
            [log] { log->push_back("no"); });
    }

    platform::Node* panel = nullptr;
    platform::Node* menu = nullptr;
};

TEST_F(AlertPopupTest, ShowsTextsButtonsAndPlaysThePopupSound) {
    manager()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, "The title", "The body", {}, {});
    EXPECT_TRUE(manager()->isAlertPopup());
    EXPECT_TRUE(soundRequested("sound/ui/ui_popup.mp3"));
    EXPECT_EQ(manager()->getAlertTitleLable()->getString(), "The title");
    EXPECT_EQ(manager()->getAlertContentLable()->getString(), "The body");
    EXPECT_FALSE(label(1004)->isVisible());
    EXPECT_EQ(manager()->getAlertButtonYes(), yes());
    EXPECT_EQ(manager()->getAlertButtonYesLable(), yes()->label);
    EXPECT_EQ(yesText(), "COMMON_1733");
    EXPECT_EQ(no()->label->getString(), "COMMON_1507");
    EXPECT_TRUE(yes()->isEnabled());
    EXPECT_EQ(yes()->getTag(), 1);
    EXPECT_EQ(no()->getTag(), 2);
    // The price button shares tag 1 with yes, in line with its running the yes callback.
    EXPECT_EQ(price()->getTag(), 1);
    EXPECT_FALSE(price()->isVisible());

    const float width = panel->getContentSize().width;
    EXPECT_EQ(width, 658.0f);
    EXPECT_TRUE(yes()->isVisible());
    EXPECT_TRUE(no()->isVisible());
    // With a width of 658, yes stands at 460.6 and no at 197.4; a lone yes moves to the middle,
    // 329.
    EXPECT_EQ(yes()->getPosition(), Vec2(width * 0.7f, 120));
    EXPECT_EQ(no()->getPosition(), Vec2(width * 0.3f, 120));

    manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "t", "b", {}, {});
    EXPECT_TRUE(yes()->isVisible());
    EXPECT_FALSE(no()->isVisible());
    EXPECT_EQ(yes()->getPosition(), Vec2(width * 0.5f, 120));
}

TEST_F(AlertPopupTest, PanelFitsItsTexts) {
    // Title 40 and body 26 on one line each: T = 60, B = 39 raised to 180.
    manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "Title", "Body", {}, {});
    // T is 40 * 1.5 = 60. B would be 26 * 1.5 = 39 but is raised to its floor of 180, so with the
    // fixed 290 the height is 530.
    EXPECT_EQ(panel->getContentSize().height, 60 + 180 + 290);
    EXPECT_EQ(label(1001)->getPositionY(), 240 + 230);
    // 240 is T + B, and 90 is half of B, which puts the body at 290.
    EXPECT_EQ(label(1002)->getPositionY(), 240 + 200 - 60 - 90);

    // A sub-text adds its block (36 + 20) and lowers the body's floor to 100.
    manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "Title", "Body", "Sub",
                              platform::Color3B(1, 2, 3), {}, {});
    ASSERT_TRUE(label(1004)->isVisible());
    EXPECT_EQ(label(1004)->getColor(), platform::Color3B(1, 2, 3));
    EXPECT_EQ(label(1004)->getString(), "Sub");
    // The body still needs only 39, so the lowered floor of 100 applies: 60 + 100 + 56 + 290 =
    // 506.
    EXPECT_EQ(panel->getContentSize().height, 60 + 100 + 56 + 290);
    EXPECT_EQ(label(1004)->getPositionY(), 56 + 180);

    // Five body lines: B = 26 * 5 * 1.5 = 195, above the floor.
    manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "Title", "1\n2\n3\n4\n5", {}, {});
    EXPECT_FALSE(label(1004)->isVisible());
    EXPECT_EQ(panel->getContentSize().height, 60 + 195 + 290);
    // 255 is T + B with B = 195, and 97.5 is half of B, giving 297.5.
    EXPECT_FLOAT_EQ(label(1002)->getPositionY(), 255 + 200 - 60 - 97.5f);
}

TEST_F(AlertPopupTest, MarkupColoursTheTitleAndBody) {
    manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "[255000000]Red[-]", "[00ff00]G", {}, {});
    // The tags must be stripped from the text. The nine digits are read as three decimal channels,
    // 255, 000 and 000, hence the red letter checked below. The body's tag has no closing mark and
    // must be stripped all the same.
    EXPECT_EQ(label(1001)->getString(), "Red");
    EXPECT_EQ(label(1002)->getString(), "G");
    ASSERT_NE(label(1001)->getLetter(0), nullptr);
    EXPECT_EQ(label(1001)->getLetter(0)->getColor(), platform::Color3B(255, 0, 0));
}

TEST_F(AlertPopupTest, ButtonsRunTheirCallbackAfterClosing) {
    std::vector<std::string> log;
    showTwoButtons(&log);
    tap(centreOf(yes()));
    EXPECT_FALSE(manager()->isAlertPopup());
    showTwoButtons(&log);
    tap(centreOf(no()));
    // Exactly one entry per tap: neither button may run the other's callback or its own twice.
    EXPECT_EQ(log, (std::vector<std::string>{"yes", "no"}));

    // Empty callbacks: the buttons only close.
    manager()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, "t", "b", {}, {});
    tap(centreOf(no()));
    EXPECT_FALSE(manager()->isAlertPopup());
}

TEST_F(AlertPopupTest, CallbackMayOpenTheNextAlert) {
    std::vector<std::string> log;
    manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "first", "b",
                              [&] {
                                  // The first alert must be closed before its callback runs. If
                                  // closing came afterwards, it would take down the second alert
                                  // opened here.
                                  manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "second", "b",
                                                            [&] { log.push_back("2"); }, {});
                                  log.push_back("1");
                              },
                              {});
    tap(centreOf(yes()));
    EXPECT_TRUE(manager()->isAlertPopup());
    EXPECT_EQ(manager()->getAlertTitleLable()->getString(), "second");
    tap(centreOf(yes()));
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2"}));
}

TEST_F(AlertPopupTest, CountdownKeepsYesDisabledUntilItRunsOut) {
    int yesCalls = 0;
    manager()->showAlertPopup(
        PopupManager::TYPE_ONE_BUTTON, "t", "b", [&] { ++yesCalls; }, {}, true, 3.0, 0.5);
    // 3.0 / 0.5 gives six ticks, so each of these texts lasts one step, and the sixth tick brings
    // back the yes text.
    const std::vector<std::string> expected{"3", "2.5", "2", "1.5", "1", "0.5"};
    for (const std::string& shown : expected) {
        EXPECT_EQ(yesText(), shown);
        EXPECT_FALSE(yes()->isEnabled()) << shown;
        // A tap on the disabled button must neither run the callback nor close the alert, as the
        // zero count after the loop confirms.
        tap(centreOf(yes()));
        support::stepFor(0.5f);
    }
    EXPECT_EQ(yesText(), "COMMON_1733");
    EXPECT_TRUE(yes()->isEnabled());
    EXPECT_EQ(yesCalls, 0);
    tap(centreOf(yes()));
    EXPECT_EQ(yesCalls, 1);
}

// The countdown ticks total / step times, rounded to the nearest whole number: a step that does not
// divide the total either runs past 0 (the yes text) or stops short of it, leaving yes disabled.
TEST_F(AlertPopupTest, CountdownTicksTheRoundedNumberOfSteps) {
    // 2.4 / 1.0 rounds to 2 ticks and stops at 0.4. 3.6 / 1.0 rounds to 4 and passes 0. 0.3 / 0.1
    // falls just under 3 in doubles, so rounding is needed to get the third tick. 0.2 / 1.0 rounds
    // to 0, so the text never moves.
    const struct {
        double total;
        double step;
        std::vector<std::string> shown;  // after each step, the last one held for good
        bool enabledAtEnd;
    } cases[] = {
        {2.4, 1.0, {"2.4", "1.4", "0.4"}, false},
        {3.6, 1.0, {"3.6", "2.6", "1.6", "0.6", "COMMON_1733"}, true},
        {0.3, 0.1, {"0.3", "0.2", "0.1", "COMMON_1733"}, true},
        {0.2, 1.0, {"0.2"}, false},
    };
    for (const auto& c : cases) {
        manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "t", "b", {}, {}, true, c.total, c.step);
        for (const std::string& shown : c.shown) {
            EXPECT_EQ(yesText(), shown) << c.total << "/" << c.step;
            support::stepFor(static_cast<float>(c.step));
        }
        // Waits well past the last tick to show that the final text and state hold.
        support::stepFor(3.0f);
        EXPECT_EQ(yesText(), c.shown.back()) << c.total << "/" << c.step;
        EXPECT_EQ(yes()->isEnabled(), c.enabledAtEnd) << c.total << "/" << c.step;
    }
}

TEST_F(AlertPopupTest, CountdownWithoutTimeShowsTheEnabledYes) {
    // The rows are the countdown switched off, a zero total, a zero step, which could not be
    // divided by, and a negative total.
    const struct {
        bool on;
        double total;
        double step;
    } cases[] = {{false, 3.0, 1.0}, {true, 0.0, 1.0}, {true, 3.0, 0.0}, {true, -1.0, 1.0}};
    for (const auto& c : cases) {
        // Leaves a countdown running on purpose: the next alert must cancel it, or its tick would
        // overwrite the yes text during the step below.
        manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "t", "b", {}, {}, true, 5.0, 1.0);
        manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "t", "b", {}, {}, c.on, c.total, c.step);
        EXPECT_TRUE(yes()->isEnabled());
        EXPECT_EQ(yesText(), "COMMON_1733");
        support::stepFor(1.0f);
        EXPECT_EQ(yesText(), "COMMON_1733");
    }
}

TEST_F(AlertPopupTest, PriceButtonTakesTheYesPlaceAndRunsTheYesCallback) {
    std::vector<std::string> log;
    showTwoButtons(&log);
    // Must follow the show, because showing an alert puts the plain yes button back, as the second
    // half checks.
    manager()->setAlertButtonYes("Buy", E_GOODS::GEM, 300);
    EXPECT_FALSE(yes()->isVisible());
    ASSERT_TRUE(price()->isVisible());
    EXPECT_EQ(price()->getPosition(), yes()->getPosition());
    EXPECT_EQ(price()->label->getString(), "Buy");
    EXPECT_EQ(price()->label2->getString(), "300");
    EXPECT_EQ(price()->icon2->getFileName(), "res/icon/goods/crystal.png");
    tap(centreOf(price()));
    EXPECT_EQ(log, (std::vector<std::string>{"yes"}));
    EXPECT_FALSE(manager()->isAlertPopup());

    showTwoButtons(&log);
    EXPECT_FALSE(price()->isVisible());
    // With NONE as the goods the plain yes button stays and only its text changes.
    manager()->setAlertButtonYes("Fine", E_GOODS::NONE, 0);
    manager()->setAlertButtonNo("Never");
    EXPECT_TRUE(yes()->isVisible());
    EXPECT_EQ(yesText(), "Fine");
    EXPECT_EQ(no()->label->getString(), "Never");
}

TEST_F(AlertPopupTest, HideStopsTheCountdown) {
    manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "t", "b", {}, {}, true, 2.0, 1.0);
    manager()->hideAlertPopup();
    EXPECT_FALSE(manager()->isAlertPopup());
    support::stepFor(3.0f);
    // The text would have reached "1" after one second, so an unchanged "2" proves that the
    // ticking stopped.
    EXPECT_EQ(yesText(), "2");
}

TEST_F(AlertPopupTest, AClosedAlertLetsGoOfWhatItsButtonsHold) {
    // As a screen asking before it sends: the alert's buttons keep it until the alert goes.
    auto asker = std::make_shared<int>(0);
    // A weak pointer watches the object without keeping it alive. After the reset below, only the
    // copies captured by the two callbacks hold it, so it expires exactly when the alert drops
    // both.
    const std::weak_ptr<int> held = asker;
    manager()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, "t", "b", [asker] { ++*asker; }, [asker] { --*asker; });
    asker.reset();
    EXPECT_FALSE(held.expired());
    manager()->hideAlertPopup();
    EXPECT_TRUE(held.expired());

    asker = std::make_shared<int>(0);
    const std::weak_ptr<int> tapped = asker;
    manager()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, "t", "b", [asker] { ++*asker; }, {});
    tap(centreOf(yes()));
    // The test's own pointer is still held here, so the value can be read; once it is reset, a
    // copy left in the alert would keep tapped from expiring.
    EXPECT_EQ(*asker, 1);
    asker.reset();
    EXPECT_TRUE(tapped.expired());
}

TEST_F(AlertPopupTest, TitleFontSizeCanBeChanged) {
    manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "t", "b", {}, {});
    // The size is changed while the alert is open and must reach the title label already on
    // screen.
    manager()->setAlertTitleFontSize(30.0f);
    EXPECT_FLOAT_EQ(label(1001)->getTTFConfig().fontSize, 30.0f);
}

}  // namespace
