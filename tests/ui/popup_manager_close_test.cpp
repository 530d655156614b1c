/*
 * Drives the exit confirmation popup with taps and checks its texts, its layout, its touch
 * listener and what its two buttons do. The fixture sets the popups up on the test scene, then
 * keeps the exit layer, its panel and its button menu, which the helpers search by tag. A test
 * shows the popup through the manager, taps a button at its world position, and reads the outcome
 * from the manager, the director or the stored user data.
 */
#include <gtest/gtest.h>

#include "platform/io/user_default.h"
#include "platform/runtime/director.h"
#include "popup_fixture.h"
#include "state/user_info.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace {

using platform::Vec2;

class ClosePopupTest : public toolkit_test::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // Has to run before the lookups below, which pick the exit layer out of the layers found
        // on this scene.
        manager()->initPopupManager(scene());
        layer = systemLayers(scene()).at(EXIT);
        panel = layer->getChildByTag(100);
        ASSERT_NE(panel, nullptr);
        menu = panel->getChildByTag(1003);
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override {
        // UserInfo is a singleton and outlives the test, so the 4 set by the yes test would
        // otherwise carry over into later tests.
        UserInfo::getInstance().setLocalLeaderEquip(0);
        PopupTest::TearDown();
    }

    ZubNode::ZubButtonItem* button(int tag) const {
        // The cast keeps a null result null, so the null checks made on button() still work.
        return static_cast<ZubNode::ZubButtonItem*>(menu->getChildByTag(tag));
    }
    std::string text(int tag) const {
        return static_cast<ZubNode::ZubLabel*>(panel->getChildByTag(tag))->getString();
    }
    Vec2 centreOf(int tag) const { return button(tag)->convertToWorldSpaceAR(Vec2::ZERO); }

    PLayerColor* layer = nullptr;
    platform::Node* panel = nullptr;
    platform::Node* menu = nullptr;
};

TEST_F(ClosePopupTest, AsksWithItsOwnTextsAndButtons) {
    EXPECT_EQ(panel->getContentSize(), platform::Size(kPanelWidth, kPanelHeight));
    EXPECT_EQ(text(1001), "COMMON_356");
    EXPECT_EQ(text(1002), "COMMON_354");
    ASSERT_NE(button(1), nullptr);
    ASSERT_NE(button(2), nullptr);
    EXPECT_EQ(button(1)->label->getString(), "COMMON_1050");
    EXPECT_EQ(button(2)->label->getString(), "COMMON_959");
    EXPECT_EQ(button(1)->getPosition(), Vec2(kPanelWidth * 0.7f, kPanelHeight * 0.25f));
    EXPECT_EQ(button(2)->getPosition(), Vec2(kPanelWidth * 0.3f, kPanelHeight * 0.25f));
    EXPECT_EQ(button(1)->getContentSize(), platform::Size(230, 84));
}

TEST_F(ClosePopupTest, ShowBlocksTheScreenAndPlaysThePopupSound) {
    // Checked before the show, so that the listener found afterwards is known to come from it.
    EXPECT_EQ(layer->getTouchListener(), nullptr);
    manager()->showClosePopup();
    EXPECT_TRUE(manager()->isClosePopup());
    EXPECT_NE(layer->getTouchListener(), nullptr);
    EXPECT_TRUE(soundRequested("sound/ui/ui_popup.mp3"));
    manager()->hideClosePopup();
    EXPECT_FALSE(manager()->isClosePopup());
}

TEST_F(ClosePopupTest, YesSavesTheLocalDataAndEndsTheApplication) {
    UserInfo::getInstance().setLocalLeaderEquip(4);
    manager()->showClosePopup();
    tap(centreOf(1));
    EXPECT_TRUE(platform::Director::getInstance()->isEnded());
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("localLeaderEquipSlotIdx"), 4);
}

TEST_F(ClosePopupTest, NoHidesOnlyTheExitPopup) {
    // With both popups up, the tap has to reach the exit popup's button and the alert has to
    // survive it.
    manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "title", "body", {}, {});
    manager()->showClosePopup();
    tap(centreOf(2));
    EXPECT_FALSE(manager()->isClosePopup());
    EXPECT_TRUE(manager()->isAlertPopup());
    EXPECT_FALSE(platform::Director::getInstance()->isEnded());
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
}

}  // namespace
