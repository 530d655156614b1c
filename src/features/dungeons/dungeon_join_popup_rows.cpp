/*
 * Fills the popup's monster row and drop row from the floors of the current dungeon, then spaces
 * out the cells in use. Cells are pooled: a refill hides and clears the old ones, takes them again
 * from the front and creates more when the pool runs out. fillRows gathers the content, with the
 * counts of used cells marking how far each pool is taken, and the two position methods then lay
 * out whatever is visible. Positioning reorders the monster pool, so cells must not be added after
 * it without a fresh fill. A tap on a monster opens its own popup.
 */
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/e_character.h"
#include "data/characters/info_monster.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_drop.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_drop_item.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_dungeon_equip.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/dungeons/dungeon_join_layout.h"
#include "features/dungeons/dungeon_join_popup.h"
#include "features/monsters/monster_popup.h"
#include "platform/input/event_listener_touch.h"
#include "platform/core/log.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_monster.h"

using namespace dungeon_join_layout;

namespace {

// Slots are counted from 1 on a floor, so the loops run from 1 up to and including these limits.
constexpr int kMonsterSlots = 5;
constexpr int kDropSlots = 10;
constexpr int kBossTag = 1;
constexpr int kMonsterTag = 2;
constexpr int kEmptyTag = 3;
constexpr float kMonsterScale = 0.7f;
constexpr float kItemScale = 0.6f;
// Drops stand apart by this share of a cell's button, a little more than the cells' own scale.
constexpr float kItemPitchShare = 0.7f;
constexpr float kMonsterGap = 25.0f;
constexpr int kFirstEventType = 1001;
constexpr int kLastEventType = 1099;
// Field types whose monsters are bosses.
constexpr int kBossField = 5;
constexpr int kRaidBossField = 6;
constexpr int kSpecialField = 4;
// An event drop of this index is never listed.
constexpr int kHiddenEventDrop = 600;
constexpr int kPassPointReward = 18;
constexpr int kRandomEquipReward = 11;

// Accepts a null row, so the result of a lookup can be passed in untested.
bool isListedEventDrop(const InfoEventDropItem* row) {
    return row != nullptr && row->getDropProb() > 0.0f && row->getDropIdx() != kHiddenEventDrop && row->getDropType() != 0;
}

// The event's drop row of a floor; a special field takes the first of three stand-in rows that drops.
InfoEventDropItem* eventDropOf(int event, const InfoWorldMap& floor) {
    const EventRewardTables& events = GameManager::getInstance().eventRewards();
    InfoEventDropItem* row = events.GetInfoEventDropItem(event, floor.getFieldType(), floor.getFieldIdx());
    if (floor.getFieldType() != kSpecialField) return row;
    for (int pattern : {4, 5}) {
        InfoEventDropItem* candidate = events.GetInfoEventDropItem(event, 2, pattern);
        if (candidate != nullptr && candidate->getDropProb() > 0.0f) return candidate;
    }
    return events.GetInfoEventDropItem(event, 2, 6);
}

// Pass points show only while the pass they count for runs.
bool passPointsShown(int index) {
    // Indexes 1 to 3 are each tied to their own condition; any other index is shown without one.
    const UserInfo& user = UserInfo::getInstance();
    if (index == 3) return user.isEvent(60);
    if (index == 2) return user.isEvent(56);
    if (index == 1) return user.getPassType() == 1;
    return true;
}

void setRowTouch(platform::ScrollView* row, bool enabled) {
    if (platform::EventListenerTouchOneByOne* listener = row->getTouchListener()) listener->setEnabled(enabled);
}

// Centred on the row's width for five or fewer, else scrolling from half a pitch.
template <class Cell>
void placeRow(platform::ScrollView* row, const std::vector<Cell*>& visible, float pitch) {
    const std::size_t n = visible.size();
    // An empty row keeps its old container size and offset, since there is nothing to place. The
    // next fill with cells resets the offset.
    if (n == 0) {
        setRowTouch(row, false);
        return;
    }
    const platform::Size view = row->getViewSize();
    float x = 0.0f;
    // The choice goes by the number of cells, not by their width. Seven cells at a pitch of 100
    // give a container 700 wide with centres at 50, 150 and so on up to 650.
    if (n > 5) {
        setRowTouch(row, true);
        row->setContainerSize(platform::Size(pitch * static_cast<float>(n), view.height));
        x = pitch / 2.0f;
    } else {
        setRowTouch(row, false);
        // The popup outlives its dungeons: a longer row drawn before may have left the container
        // wider and dragged aside, and with touch off the player could not bring it back.
        row->setContainerSize(view);
        // x is the centre of the first cell. In a view 680 wide with a pitch of 100, five cells
        // start at 340 - 200 = 140 and end at 540; four start at 340 - 50 - 100 = 190 and end at
        // 490. One cell lands on 340.
        const auto half = static_cast<float>(n / 2);
        x = n % 2 == 1 ? view.width / 2.0f - pitch * half : view.width / 2.0f - pitch / 2.0f - pitch * (half - 1.0f);
    }
    // Brings a row that was dragged for an earlier dungeon back to its first cell.
    row->setContentOffset(platform::Vec2::ZERO);
    for (Cell* cell : visible) {
        cell->setPosition(x, view.height / 2.0f);
        x += pitch;
    }
}

}  // namespace

// Needs a dungeon to be set. The reset has to come first, because the cells still hold the content
// of the last fill and freeItemCell judges a cell free by its visibility.
void DungeonJoinPopup::fillRows() {
    for (CellMonster* cell : monsterCells) {
        cell->setVisible(false);
        cell->info = nullptr;
        cell->drawInfo();
        cell->setTag(kEmptyTag);
    }
    for (CellItem* cell : itemCells) {
        cell->setVisible(false);
        cell->initInfo();
    }
    // From here on, cells below these counts belong to the current fill and those above are free
    // to take.
    usedMonsterCells = 0;
    usedItemCells = 0;
    const std::vector<InfoWorldMap*>& floors = dungeon->getFloors();
    int bestGrade = 0;
    InfoEquipDrop* bestDrop = nullptr;
    for (InfoWorldMap* floor : floors) {
        if (floor == nullptr) continue;
        createMonIcon(floor);
        createItemIcon(floor);
        if (floor->getEquipDropIdx() == 0 || floor->getEquipDropProb() == 0.0f) continue;
        const int grade = GameManager::GetEquipDropGradeMax(floor->getEquipDropIdx());
        // An equal grade passes, so the later floor wins a tie: grades 3, 5, 5 leave the drop of
        // the third floor. Floors without an equipment drop never reach this point.
        if (grade < bestGrade) continue;
        bestGrade = grade;
        bestDrop = GameManager::getInstance().equipment().GetEquipDrop(floor->getEquipDropIdx(), true);
    }
    // The equipment cells come after all floors because they take the first hidden cell without
    // raising usedItemCells. Added earlier, they would be overwritten by the next createItemIcon.
    addEquipDropIcon(bestDrop);
    // Calling back() on an empty list is undefined, hence the test; addEquipIcon ignores the null.
    addEquipIcon(floors.empty() ? nullptr : floors.back());
}

// Adds a cell for each monster of the floor that is not yet in the row. Since the used count runs
// on from floor to floor, a monster met on several floors appears once.
void DungeonJoinPopup::createMonIcon(InfoWorldMap* floor) {
    if (floor == nullptr) return;
    const CharacterTables& characters = GameManager::getInstance().characters();
    const bool bossField = floor->getFieldType() == kBossField || floor->getFieldType() == kRaidBossField;
    for (int slot = 1; slot <= kMonsterSlots; ++slot) {
        const int id = floor->getMonster(slot);
        if (id == 0) continue;
        bool shown = false;
        for (int i = 0; i < usedMonsterCells; ++i) {
            const InfoCharacter* info = monsterCells.at(static_cast<std::size_t>(i))->info;
            if (info != nullptr && info->getIdx() == id) shown = true;
        }
        if (shown) continue;
        // The floor's type decides which table the id is read from, while the tag below goes by
        // the type in the record itself.
        InfoMonster* record = bossField ? characters.GetBossInfo(id) : characters.GetMonsterInfo(id);
        if (record == nullptr) {
            platform::Log::info(ZubUtils::format("dungeon entry popup: no record of monster %d; no cell", id));
            continue;
        }
        CellMonster* cell = nullptr;
        if (static_cast<std::size_t>(usedMonsterCells) < monsterCells.size()) {
            cell = monsterCells.at(static_cast<std::size_t>(usedMonsterCells));
        } else {
            // The pool and the row each take a reference of their own, so the first one can be
            // given up to the autorelease pool. A new cell is appended exactly at index
            // usedMonsterCells, which keeps the used cells together at the front.
            cell = new CellMonster(monsterRow);
            cell->autorelease();
            cell->setScale(kMonsterScale);
            cell->setVisibleLevel(false, false);
            monsterCells.pushBack(cell);
            monsterRow->addChild(cell);
        }
        cell->info = record;
        cell->drawInfo();
        cell->callback = [this](CellMonster* tapped) { cbSelectMonster(tapped); };
        cell->setVisible(true);
        cell->setTag(record->getType() == E_CHARACTER_TYPE::BOSS ? kBossTag : kMonsterTag);
        ++usedMonsterCells;
    }
}

// The cell joins the pool and the row but is not counted as used; that is left to the caller. Null
// means that no cell could be made.
CellItem* DungeonJoinPopup::newItemCell() {
    CellItem* cell = CellItem::create(CellItem::CELLITEM_OWNED, dropRow, nullptr);
    if (cell == nullptr) return nullptr;
    itemCells.pushBack(cell);
    dropRow->addChild(cell);
    cell->setScale(kItemScale);
    return cell;
}

// Takes the first hidden cell of the pool. The caller must show it before asking again, or the
// same cell is returned twice.
CellItem* DungeonJoinPopup::freeItemCell() {
    for (CellItem* cell : itemCells)
        if (!cell->isVisible()) return cell;
    return newItemCell();
}

// Takes null, so the result of freeItemCell can be passed straight in. The count is hidden after
// the reward is set, as the row tells what may drop and not how many.
void DungeonJoinPopup::showInItemCell(CellItem* cell, const StructReward& reward) {
    if (cell == nullptr) return;
    cell->setReward(reward, true);
    cell->setVisible(true);
    if (cell->getCountLabel() != nullptr) cell->getCountLabel()->setVisible(false);
}

void DungeonJoinPopup::createItemIcon(InfoWorldMap* floor) {
    if (floor == nullptr) return;
    // Floor drops are collected ahead of event drops, so they stand first in the row and win when
    // both name the same item.
    std::vector<StructReward> entries;
    for (int slot = 1; slot <= kDropSlots; ++slot) {
        if (floor->getDropType(slot) == 0) continue;
        entries.push_back(rewardOf(floor->getDropType(slot), floor->getDropIdx(slot), floor->getDropCount(slot)));
    }
    const UserInfo& user = UserInfo::getInstance();
    // Every type in the range is asked for in turn, so several events running at once can each add
    // a drop.
    for (int event = kFirstEventType; event <= kLastEventType; ++event) {
        if (!user.isEvent(event)) continue;
        const InfoEventDropItem* row = eventDropOf(event, *floor);
        if (!isListedEventDrop(row)) continue;
        if (row->getDropType() == kPassPointReward && !passPointsShown(row->getDropIdx())) continue;
        entries.push_back(rewardOf(row->getDropType(), row->getDropIdx(), row->getDropCount()));
    }
    for (const StructReward& entry : entries) {
        bool merged = false;
        for (int i = 0; i < usedItemCells; ++i) {
            const CellItem* cell = itemCells.at(static_cast<std::size_t>(i));
            // Type and index decide, not the count: the same item with counts 1 and 5 gets one
            // cell, holding the first entry.
            if (cell->getRewardType() == entry.type && cell->getRewardIndex() == entry.index) merged = true;
        }
        if (merged) continue;
        CellItem* cell = static_cast<std::size_t>(usedItemCells) < itemCells.size()
                             ? itemCells.at(static_cast<std::size_t>(usedItemCells))
                             : newItemCell();
        if (cell == nullptr) return;
        showInItemCell(cell, entry);
        ++usedItemCells;
    }
}

void DungeonJoinPopup::addEquipDropIcon(InfoEquipDrop* drop) {
    if (drop == nullptr) return;
    showInItemCell(freeItemCell(), rewardOf(kRandomEquipReward, drop->getIndex(), 0));
}

// Lists equipment by dungeon rather than by floor, so one floor is enough to find it. These cells
// are not checked against those already shown.
void DungeonJoinPopup::addEquipIcon(InfoWorldMap* floor) {
    if (floor == nullptr) return;
    for (const InfoDungeonEquip* row : GameManager::getInstance().world().GetDungeonEquipInfo(floor->getDungeonIdx()))
        if (row != nullptr) showInItemCell(freeItemCell(), rewardOf(kEquipReward, row->getEquipIdx(), 0));
}

// Works on a plain copy of the pointers, then builds a second counted list before the swap, so
// that each cell stays referenced when the old list goes. An empty pool passes -1 as the upper
// bound of the sort.
void DungeonJoinPopup::drawMonIconPos() {
    std::vector<CellMonster*> order(monsterCells.begin(), monsterCells.end());
    ZubUtils::quickSort(order, 0, static_cast<int>(order.size()) - 1);
    platform::RefVector<CellMonster> sorted;
    for (CellMonster* cell : order) sorted.pushBack(cell);
    monsterCells.swap(sorted);
    std::vector<CellMonster*> visible;
    for (CellMonster* cell : monsterCells)
        if (cell->isVisible()) visible.push_back(cell);
    if (visible.empty()) {
        placeRow(monsterRow, visible, 0.0f);
        return;
    }
    // The pool cannot be empty here, since a visible cell was found in it. With a button 50 wide
    // the pitch is 50 * 2 * 0.7 + 25 = 95.
    const ZubNode::ZubSpriteButton* button = monsterCells.front()->getButton();
    const float width = button != nullptr ? button->getContentSize().width : 0.0f;
    placeRow(monsterRow, visible, width * 2.0f * kMonsterScale + kMonsterGap);
}

void DungeonJoinPopup::drawItemPos() {
    std::vector<CellItem*> visible;
    for (CellItem* cell : itemCells)
        if (cell->isVisible()) visible.push_back(cell);
    if (visible.empty()) {
        placeRow(dropRow, visible, 0.0f);
        return;
    }
    const ZubNode::ZubSpriteButton* button = itemCells.front()->getButton();
    // The bounding box includes the button's own scale, unlike the content size used for monsters.
    // A box 100 wide gives a pitch of 70.
    const float width = button != nullptr ? button->getBoundingBox().size.width : 0.0f;
    placeRow(dropRow, visible, width * kItemPitchShare);
}

// A cleared cell has no info, so a tap on one does nothing.
void DungeonJoinPopup::cbSelectMonster(CellMonster* cell) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (cell == nullptr || cell->info == nullptr || hud == nullptr) return;
    GameScene* scene = GameScene::getInstance();
    // This is the dungeon the scene is in, which need not be the one the popup shows; 0 is passed
    // when there is none.
    const InfoDungeon* current = scene != nullptr ? scene->getCurrentDungeon() : nullptr;
    MonsterPopup* popup = MonsterPopup::create(worldMap, cell->info, worldFlag, current != nullptr ? current->getIdx() : 0);
    if (popup != nullptr) hud->addPopup(popup, true);
}
