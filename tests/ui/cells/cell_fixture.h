/*
 * Puts a running game scene around a single item cell so tests can tap it or inspect its picture.
 * Setup writes the picture, font, effect and sheet files under the resource root first, then
 * resets the game data and starts the scene. A test loads the few table rows it needs, then places
 * a cell with addCell. The tables belong to the GameManager singleton, which outlives a test, so
 * they are reset both before and after.
 */
#pragma once
#include <string>
#include <utility>

#include "data/characters/character_rows.h"
#include "data/equipment/equipment_rows.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/json_row.h"
#include "data/row_json.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "support/ui_effect_skeleton.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/cells/cell_sheet.h"
#include "ui/popup_fixture.h"

namespace cell_test {

// The cell's pictures, fonts and frames, the main scene with its HUD, and empty tables.
class CellTest : public toolkit_test::PopupTest {
protected:
    static constexpr float kCell = 100.0f;

    void SetUp() override {
        PopupTest::SetUp();
        // This background is 100 by 100 and the loop's pictures are 40 by 40, so a measured size
        // tells them apart.
        resources.writePng("res/ui/common/common_icon_bg_8.png", static_cast<int>(kCell),
                           static_cast<int>(kCell));
        for (const char* image :
             {"res/ui/common/todo_item_bg.png", "res/icon/item/item_0.png", "res/icon/item/item_501.png",
              "res/icon/goods/gold.png", "res/icon/equip/equip_4.png",
              "res/ui/equip/equip_icon_bg_hexagon_3.png", "res/ui/equip/equip_icon_bg_rectangle_2.png",
              "res/ui/equip/equip_icon_bg_rectangle_1.png", "res/ui/common/common_icon_lock_1.png",
              "res/ui/usim/usim_popup_01.png", "res/ui/unit/unit_icon_flag_01.png",
              "res/ui/unit/unit_icon_flag_02.png", "res/ui/unit/unit_icon_flag_03.png",
              "res/ui/unit/unit_icon_flag_04.png", "res/ui/common/common_check_bg_2.png",
              "res/ui/common/common_quest_complete.png", "res/ui/equip/relic_icon_bg_0.png",
              "res/ui/common/common_toast_popup_1.png"}) {
            resources.writePng(image, 40, 40);
        }
        resources.write("fonts/font_bm.fnt", "font");
        resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
        addCellSheet(resources);
        GameManager::InitAllData();
        runGameScene();
    }

    void TearDown() override {
        PopupTest::TearDown();
        GameManager::InitAllData();
    }

    // A failed ASSERT leaves only this helper, not the calling test, so loadEquip still goes on to
    // its lookup after a failed load.
    static void loadRow(const char* table, const std::string& json) {
        JsonDocument row;
        row.Parse(json.c_str());
        ASSERT_TRUE(GameManager::getInstance().LoadTableRow(table, false, row)) << table;
    }
    static void loadItem(int index) { loadRow("item", equipment_rows::item(index)); }
    // Looks the row up again by index, so tests can compare the result by pointer with what a
    // popup shows.
    static InfoEquip* loadEquip(int index, int typeMain, int grade) {
        loadRow("equipment", equipment_rows::piece(index, typeMain, 1, grade));
        return GameManager::getInstance().equipment().GetEquip(index);
    }

    // Each cell lands on the same point, so two left on the scene overlap.
    CellItem* addCell(CellItem::E_CELLITEMTYPE kind, CellItem::ClickCallback callback = {}) {
        CellItem* cell = CellItem::create(kind, nullptr, std::move(callback));
        cell->setPosition(200, 200);
        GameScene::getInstance()->addChild(cell, 50);
        return cell;
    }

    // Below the resource root.
    std::string relative(const std::string& file) const {
        const std::string& root = resources.path();
        // Only a leading root is cut off; a path outside it comes back unchanged.
        return file.compare(0, root.size(), root) == 0 ? file.substr(root.size()) : file;
    }
    std::string frameOf(const CellItem* cell) const {
        const ZubNode::ZubSpriteButton* button = cell->getButton();
        return relative(button->sprite->getFileName());
    }
};

}  // namespace cell_test
