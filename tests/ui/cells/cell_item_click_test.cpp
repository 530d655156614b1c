/*
 * Taps item cells and checks what opens for each reward type: a toast for buff items, a new HUD
 * popup for equipment, a shared popup for other rewards, or the caller's callback instead. Each
 * test gives a cell its reward, sends the tap through click, then reads the toast, the HUD's popup
 * list or the shared popups. The shared popups carry their state from one click to the next, so a
 * test hides one before relying on it being closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/game_manager.h"
#include "features/equipment/data_chip_popup.h"
#include "features/equipment/mini_equip_popup.h"
#include "platform/scene/layer.h"
#include "scene/game_scene_ui.h"
#include "support/language_texts.h"
#include "support/popup_texts.h"
#include "toolkit/zub_label.h"
#include "ui/cells/cell_fixture.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"

namespace {

using platform::Vec2;

class CellItemClickTest : public cell_test::CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        // Starts from the current texts so that keys other than these three keep their values.
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_2702"] = "%d h of %s";
        texts["common_2703"] = "%d s of %s";
        texts["n"] = "Boost";
        Language::SetTextTable(0, texts);
    }

    // The toast's text on the main scene, empty while none shows.
    static std::string toastText() {
        return support::firstToastTextOn(GameScene::getInstance());
    }

    // Clears the audio state first, so a sound from an earlier tap cannot satisfy the check. The
    // cell's position is relative to its parent, hence the parent's conversion to world space. The
    // sound is expected even where no callback runs, as with types 11 and 12.
    void click(CellItem* cell) {
        platform::AudioEngine::getInstance().reset();
        SoundManager::SoundUnload();
        tap(cell->getParent()->convertToWorldSpace(cell->getPosition()));
        EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    }
};

TEST_F(CellItemClickTest, BuffItemsToastTheirTime) {
    // The same 7200 seconds reads as hours for 1105 (7200 / 3600 = 2) and as plain seconds for
    // 1102 and 1109. Row 1200 is deliberately left unloaded, so its toast has the time but an
    // empty name.
    const struct {
        int index;
        const char* toast;
    } cases[] = {
        {1105, "2 h of Boost"}, {1102, "7200 s of Boost"}, {1109, "7200 s of Boost"}, {1200, "2 h of "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        if (c.index != 1200) loadItem(c.index);
        CellItem* cell = addCell(CellItem::CELLITEM_REWARD);
        cell->setReward(4, c.index, 7200);
        click(cell);
        EXPECT_EQ(toastText(), c.toast);
        cell->removeFromParent();
    }
}

TEST_F(CellItemClickTest, EquipmentOpensAPopupOfItsOwnInTheHud) {
    InfoEquip* piece = loadEquip(44, 1, 3);
    CellItem* cell = addCell(CellItem::CELLITEM_REWARD);
    cell->setReward(5, 44, 0);
    click(cell);
    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_FALSE(hud->popupList.empty());
    // The list was just checked to be non-empty, so index 0 is valid; a popup of another class
    // gives null and stops the test at the next line.
    auto* popup = dynamic_cast<MiniEquipPopup*>(hud->popupList.at(0));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->getRemove());
    EXPECT_EQ(popup->getEquip(), piece);
    EXPECT_EQ(popup->getWearer(), nullptr);
    EXPECT_EQ(popup->getViewType(), MiniEquipPopup::VIEW_PREVIEW);
    // Hiding it removes it.
    popup->hidePopup();
    EXPECT_EQ(hud->popupList.getIndex(popup), -1);
}

TEST_F(CellItemClickTest, OtherRewardsFillTheHudsSharedPopups) {
    ResourcePopup* info = ResourcePopup::shared();
    DataChipPopup* chips = DataChipPopup::shared();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(chips, nullptr);
    // Checked before the tap, so that being visible afterwards is the tap's doing.
    EXPECT_FALSE(info->isVisible());

    CellItem* cost = addCell(CellItem::CELLITEM_COST);
    cost->setReward(3, 501, 8);
    click(cost);
    EXPECT_TRUE(info->isVisible());
    // Type, index and count all differ (3, 501, 8), so swapped fields would fail here.
    EXPECT_EQ(info->getReward().type, 3);
    EXPECT_EQ(info->getReward().index, 501);
    EXPECT_EQ(info->getReward().count, 8);
    EXPECT_EQ(info->getKind(), CellItem::CELLITEM_COST);
    EXPECT_FALSE(info->getPassNote());
    // Closed so the last check can show that the chip tap did not open it again.
    info->hidePopup();

    // A chip kind the table holds: the popup refuses one it does not know.
    auto* kind = new InfoEquipDataChip();
    kind->setIdx(9);
    kind->setGrade(1);
    GameManager::getInstance().equipment().equipDataChipList.adopt(kind);
    // The cost cell is still on the scene at this same point, so the tap has to reach the newer
    // cell.
    CellItem* chip = addCell(CellItem::CELLITEM_REWARD);
    StructReward reward;
    reward.type = 20;
    reward.index = 9;
    chip->setReward(reward, true);
    click(chip);
    EXPECT_TRUE(chips->isVisible());
    EXPECT_TRUE(chips->getFlag());
    EXPECT_FALSE(info->isVisible());
}

TEST_F(CellItemClickTest, ACallbackReplacesThePopupButSomeKindsTakeNoClick) {
    const struct {
        int type;
        bool called;
    } cases[] = {{3, true}, {5, true}, {20, true}, {4, true}, {11, false}, {12, false}};
    // Only type 5 uses this row; the other types carry index 501.
    loadEquip(45, 1, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The callback holds a reference to this counter, so the cell is removed at the end of the
        // pass, before the counter goes out of scope.
        int calls = 0;
        CellItem* cell = addCell(CellItem::CELLITEM_REWARD, [&](CellItem*) { ++calls; });
        StructReward reward;
        reward.type = c.type;
        reward.index = c.type == 5 ? 45 : 501;
        reward.count = 1;
        cell->setReward(reward, true);
        click(cell);
        EXPECT_EQ(calls, c.called ? 1 : 0);
        // Without a callback, type 3 opens this popup, as the previous test shows.
        EXPECT_FALSE(ResourcePopup::shared()->isVisible());
        cell->removeFromParent();
    }
}

}  // namespace
