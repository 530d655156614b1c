/*
 * Fills the floor column from the selected tribe's records and moves the column and the
 * information box to a floor. Cells built empty by the layout are given a record or hidden, the
 * container is resized to suit, and the Enter button is redrawn last. The selection itself lives
 * in UserInfo, so a change of tribe or floor there shows after the next draw call.
 */
#include <algorithm>
#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/game_manager.h"
#include "features/dungeons/cell_tribe_tower.h"
#include "features/dungeons/dungeon_tribe_tower_popup.h"
#include "features/dungeons/floor_info_popup.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/text_button.h"

void DungeonTribeTowerPopup::drawTowerMenu() {
    if (floorView == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    const int tribe = user.getSelectedTribeTower();
    const int cleared = user.getTribeTowerMaxFloor(tribe);
    const std::vector<InfoTribeTower*> records =
        GameManager::getInstance().dungeons().GetInfoTribeTower(tribe, user.getTribeTowerDay());
    // With nothing cleared this is 0 + 2 = 2, and from one cleared floor up it is 3, so the column
    // keeps that much height even when fewer records exist. Ten floors laid out need 316.75 +
    // 183.5 * 9 + 300 = 2268.25; two need 800.25, so the view's 960 is used instead.
    const int least = cleared < 1 ? cleared + 2 : 3;
    // Records beyond the column's cells have nowhere to go.
    const int laidOut = std::min(std::max(static_cast<int>(records.size()), least), static_cast<int>(floorCells.size()));
    // Tall enough for the top floor and the summit above it to scroll into view.
    const float height = std::max(kViewHeight, kFirstFloorY + kFloorPitch * static_cast<float>(laidOut - 1) + kColumnHeadroom);
    const float width = floorView->getViewSize().width;
    floorView->setContainerSize(platform::Size(width, height));
    floorView->setContentOffset(floorView->getMaxContainerOffset());
    for (std::size_t i = 0; i < floorCells.size(); ++i) {
        CellTribeTower* cell = floorCells.at(i);
        // A short tower leaves its extra cells hidden, not showing another tower's floors.
        InfoTribeTower* record = i < records.size() && static_cast<int>(i) < laidOut ? records[i] : nullptr;
        cell->setRecord(record);
        cell->setVisible(record != nullptr);
        if (record != nullptr) cell->drawInfo();
    }
    if (summit != nullptr) summit->setPosition(width / 2.0f, height - kSummitDrop);
    drawTowerMenu_Bottom();
}

void DungeonTribeTowerPopup::drawTowerMenu_Bottom() {
    auto* enter = towerBottom != nullptr ? dynamic_cast<TextButton*>(towerBottom->getChildByTag(kEnterTag)) : nullptr;
    const UserInfo& user = UserInfo::getInstance();
    const InfoTribeTower* record = user.GetCurrentTribeTower();
    // With no current record the button keeps its earlier text and state.
    if (enter == nullptr || record == nullptr) return;
    enter->setText(Language::Lang(record->getStageType() == CellTribeTower::kAngelFloor ? "seed_angel_title2" : "common_867"), 0.0f);
    enter->setEnabled(user.getTribeTowerState(user.getSelectedTribeTower(), user.getTribeTowerFloor()) == 1);
}

void DungeonTribeTowerPopup::selectFloor(int floor, bool enter) {
    if (floor < 1 || floor > static_cast<int>(floorCells.size())) {
        platform::Log::info(ZubUtils::format("tribe tower popup: floor %d is not in the column of %d", floor,
                                             static_cast<int>(floorCells.size())));
        return;
    }
    // Floors count from 1 and cells from 0, so floor 5 is cell 4.
    CellTribeTower* cell = floorCells.at(static_cast<std::size_t>(floor - 1));
    cell->onClickCell();
    if (enter) onClickEnter();
    // Brings the cell's centre to 960 - 258 * 0.75 = 766.5 in the view. Floor 5 stands at 316.75 +
    // 183.5 * 4 = 1050.75, so its offset is 960 - 1050.75 - 193.5 = -284.25.
    const platform::Vec2 offset = floorView->getContentOffset();
    floorView->setContentOffset(platform::Vec2(
        offset.x, floorView->getViewSize().height - cell->getPositionY() - kFloorCellHeight * cell->getScaleY()));
}

void DungeonTribeTowerPopup::showFloorPopup(InfoTribeTower* record) {
    if (floorInfo == nullptr || record == nullptr) return;
    floorInfo->setVisible(true);
    float y = 0.0f;
    for (const CellTribeTower* cell : floorCells) {
        // Records are matched by floor index, not by pointer. A box 400 high beside a cell at
        // 683.75 goes to 483.75; without a match y stays 0.
        if (cell->getRecord() == nullptr || cell->getRecord()->getFloorIdx() != record->getFloorIdx()) continue;
        y = cell->getPositionY() - floorInfo->getContentSize().height / 2.0f;
        break;
    }
    floorInfo->setPosition(panel->getContentSize().width * 0.45f, y);
    floorInfo->showPopup(record);
}
