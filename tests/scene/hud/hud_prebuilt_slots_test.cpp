// The HUD's prebuilt slots keep their nodes: a prebuilt popup that removes itself from the tree is
// still the object its slot names, so a later lookup never reaches freed memory.
#include <gtest/gtest.h>

#include "platform/runtime/director.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_fixture.h"
#include "scene/popup_base.h"
#include "ui/hud_shared_popup.h"

namespace {

class HudPrebuiltSlotsTest : public scene_test::HudTest {};

TEST_F(HudPrebuiltSlotsTest, ARemovedPrebuiltPopupIsStillTheSlotsValidNode) {
    runGameScene();
    GameSceneUI* ui = GameSceneUI::getInstance();
    ASSERT_NE(ui, nullptr);
    auto* todo = hudPrebuiltPopup<PopupBase>("TodoListPopup");
    ASSERT_NE(todo, nullptr);
    todo->removePopup();
    // The frame's end frees what the tree let go of.
    platform::Director::getInstance()->step(0.0f);

    auto* again = hudPrebuiltPopup<PopupBase>("TodoListPopup");
    ASSERT_EQ(again, todo);
    EXPECT_EQ(again->getParent(), nullptr);
    EXPECT_EQ(ui->getPopup(again->getName()), nullptr);
    EXPECT_FALSE(again->isVisible());
}

}  // namespace
