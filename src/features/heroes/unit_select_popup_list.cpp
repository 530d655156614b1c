/*
 * Decides which cells the picker lists and where they stand. redrawUI hides the cells of both
 * sets, filteredCells picks and refreshes those that suit selectType, putTeamFirst moves the
 * current team to the front and layoutCells shows and places the result. No cell is created or
 * destroyed on the way: shownCells holds plain pointers into unitCells or zuvuvorCells, which must
 * outlive it. Visibility matters beyond drawing, because the counts of pieces are summed over
 * visible cells.
 */
#include <algorithm>

#include "battle/battle.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/summon/info_summon_probability.h"
#include "data/summon/summon_tables.h"
#include "features/heroes/unit_select_popup.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_unit.h"

namespace {

// Offered to the class trades only while they ask for class 1, whatever its own class.
constexpr int kClassOneHero = 137;
constexpr int kTeamSlots = 5;
constexpr int kCreatureTradeRarities = 4;
constexpr float kFirstColumnX = 75.0f;

// Level 0 means not owned, though the record may hold pieces. The material modes skip this test
// and go by pieces alone.
bool ownedRecord(const InfoCharacter* record) { return record != nullptr && record->getLevel() > 0; }

// Needs a record that is not null; both class modes call it last in their condition, after the
// record has been used or tested.
bool ofTradeClass(const InfoCharacter* record, int classFilter) {
    if (record->getIdx() == kClassOneHero) return classFilter == 1;
    return record->getClassType() == classFilter;
}

}  // namespace

// The pieces one creature trade takes, or `otherwise` for a rarity outside 1 to 4: the list passes
// 0 and getLeftCount its present needCount.
int UnitSelectPopup::rarityNeed(int rarity, int otherwise) const {
    if (rarity < 1 || rarity > kCreatureTradeRarities) return otherwise;
    // The four settings must stay consecutive in E_SETTING: rarity 1 reads the first and rarity 3
    // the one two places on.
    const auto setting = static_cast<E_SETTING>(static_cast<int>(E_SETTING::MONSTER_CHANGE_RARE_1_COUNT_PER_ONCE) + rarity - 1);
    return GameManager::GetSettingInt(setting);
}

// Clears the arrow left by an earlier opening, so an arrow has to be set after this call.
void UnitSelectPopup::refreshCell(CellUnit* cell, bool gradeBadge) const {
    cell->redraw(false);
    cell->setUpdownIcon(0);
    if (gradeBadge) cell->setGradePointOnOff(UserInfo::getGradePoint());
}

// The cells keep the order of their set, except in MODE_SUMMON_CLASS, which follows the table's
// rows. The trade modes for heroes refresh the cells they leave out as well.
std::vector<CellUnit*> UnitSelectPopup::filteredCells() {
    std::vector<CellUnit*> shown;
    const auto show = [this, &shown](CellUnit* cell, bool gradeBadge) {
        refreshCell(cell, gradeBadge);
        shown.push_back(cell);
    };
    const auto heroOf = [](const CellUnit* cell) { return cell->getInfo(); };
    switch (selectType) {
    case MODE_EQUIP:
        for (CellUnit* cell : unitCells) {
            const InfoCharacter* hero = heroOf(cell);
            // Without an offered piece the list stays empty.
            if (equip == nullptr || !ownedRecord(hero) ||
                !GameManager::IsEquipClassEnable(equip->getSubType(), hero->getClassType())) {
                continue;
            }
            show(cell, false);
            // The piece worn in the slot the offered one fits.
            const InfoEquip* worn = hero->getEquipment(equip->getMainType());
            const float offered = equip->getPoint(hero->getClassType());
            const float wearing = worn ? worn->getPoint(hero->getClassType()) : 0.0f;
            // An offered 120 against a worn 100 points up and 80 points down; equal points keep
            // the 0 from refreshCell. An empty slot points up whatever the piece is worth.
            if (worn == nullptr || offered > wearing) {
                cell->setUpdownIcon(1);
            } else if (offered < wearing) {
                cell->setUpdownIcon(-1);
            }
        }
        break;
    case MODE_TRADE_TARGET:
        if (showZuvuvor) {
            for (CellUnit* cell : zuvuvorCells) {
                const auto* creature = dynamic_cast<const InfoMonster*>(heroOf(cell));
                if (creature == nullptr || creature->getRarity() > kCreatureTradeRarities) continue;
                // A creature enters only if its own pieces pay for a trade: where its rarity asks
                // for 30, 30 is enough and 29 is not.
                if (creature->getPiece() >= rarityNeed(creature->getRarity(), 0)) show(cell, false);
            }
            break;
        }
        for (CellUnit* cell : unitCells) {
            refreshCell(cell, true);
            // exceptUnit is compared by address, so it leaves out that very record; a null one
            // leaves out no owned hero.
            if (ownedRecord(heroOf(cell)) && heroOf(cell) != exceptUnit) shown.push_back(cell);
        }
        break;
    case MODE_TRADE_MATERIAL: {
        const float least = GameManager::GetSettingValue(E_SETTING::CARD_CHANGE_COUNT_PER_ONCE);
        for (CellUnit* cell : unitCells) {
            refreshCell(cell, true);
            const InfoCharacter* hero = heroOf(cell);
            // Pieces become a float to match the setting; holding exactly the least amount is
            // enough.
            if (hero != exceptUnit && static_cast<float>(hero->getPiece()) >= least) shown.push_back(cell);
        }
        break;
    }
    case MODE_SUMMON:
    case MODE_SUMMON_MULTIPLE:
        for (CellUnit* cell : unitCells) show(cell, true);
        break;
    case MODE_SUMMON_CLASS:
        for (const InfoSummonProbability* row : GameManager::getInstance().summons().GetSummonProbabilityInfo(summonIndex)) {
            if (row == nullptr) continue;
            // Joins a table row to its cell by hero index. A row whose hero has no cell is passed
            // over.
            const auto found = std::find_if(unitCells.begin(), unitCells.end(), [row](const CellUnit* cell) {
                return cell->getInfo() != nullptr && cell->getInfo()->getIdx() == row->getIIdx();
            });
            // Several rows may name the same hero; the second search lists the cell once, at its
            // first row.
            if (found != unitCells.end() && std::find(shown.begin(), shown.end(), *found) == shown.end()) show(*found, true);
        }
        break;
    case MODE_PIECES:
        if (showZuvuvor) {
            for (CellUnit* cell : zuvuvorCells) {
                const auto* creature = dynamic_cast<const InfoMonster*>(heroOf(cell));
                // An exact match: creatures of a higher rarity are left out too.
                if (creature != nullptr && creature->getRarity() == zuvuvorRarity) show(cell, false);
            }
            break;
        }
        for (CellUnit* cell : unitCells) {
            // A class filter of 0 lists every hero.
            if (classFilter == 0 || heroOf(cell)->getClassType() == classFilter) show(cell, true);
        }
        break;
    case MODE_TRADE_TARGET_CLASS:
        for (CellUnit* cell : unitCells) {
            refreshCell(cell, true);
            const InfoCharacter* hero = heroOf(cell);
            if (ownedRecord(hero) && hero != exceptUnit && ofTradeClass(hero, classFilter)) shown.push_back(cell);
        }
        break;
    case MODE_TRADE_MATERIAL_CLASS:
        for (CellUnit* cell : unitCells) {
            refreshCell(cell, true);
            const InfoCharacter* hero = heroOf(cell);
            if (hero != exceptUnit && hero->getPiece() >= minPiece && ofTradeClass(hero, classFilter)) shown.push_back(cell);
        }
        break;
    default:
        break;
    }
    return shown;
}

// Takes the slots from last to first and puts each hero found at the front, so slot 0 ends up
// first. With A in slot 0 and C in slot 2, X A C becomes C X A and then A C X. Empty slots are
// skipped, the others keep their order, and without a battle nothing moves.
void UnitSelectPopup::putTeamFirst(std::vector<CellUnit*>& shown) const {
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    const int slotType = battle->getSlotType();
    for (int slot = kTeamSlots - 1; slot >= 0; --slot) {
        const auto found = std::find_if(shown.begin(), shown.end(), [&](const CellUnit* cell) {
            return cell->getInfo() != nullptr && user.findUnitSlot(slotType, cell->getInfo()->getIdx()) == slot;
        });
        if (found == shown.end()) continue;
        // Copied out first, because erase invalidates the iterator.
        CellUnit* lead = *found;
        shown.erase(found);
        shown.insert(shown.begin(), lead);
    }
}

void UnitSelectPopup::layoutCells() {
    const platform::Size view = scrollView->getViewSize();
    platform::Size cellSize(0.0f, 0.0f);
    // The first cell's size stands for all, so the cells of a list need one common size.
    if (!unitCells.empty()) cellSize = unitCells.front()->getContentSize();
    else if (!zuvuvorCells.empty()) cellSize = zuvuvorCells.front()->getContentSize();
    const int count = static_cast<int>(shownCells.size());
    // Rounds up to full rows: 5 cells give 1 row, 6 give 2 and 11 give 3. An empty list still
    // counts as one.
    const int rows = count == 0 ? 1 : (count - 1) / kColumns + 1;
    // Never lower than the view, so a short list fills from the top and not from the bottom.
    const int height = std::max(static_cast<int>(cellSize.height * static_cast<float>(rows)), static_cast<int>(view.height));
    scrollView->setContainerSize(platform::Size(view.width, static_cast<float>(height)));
    for (int i = 0; i < count; ++i) {
        CellUnit* cell = shownCells[static_cast<std::size_t>(i)];
        // Named by place, so that a scenario taps the first hero listed.
        cell->setName("cell_" + std::to_string(i));
        cell->setVisible(true);
        const float x = cellSize.width * static_cast<float>(i % kColumns) + kFirstColumnX;
        // y grows upwards, so rows are counted down from the container's top. Three rows of 140 in
        // a height of 420 have their centres at 350, 210 and 70.
        const float y = static_cast<float>(static_cast<int>(static_cast<float>(height) - cellSize.height / 2)) -
                        cellSize.height * static_cast<float>(i / kColumns);
        cell->setPosition(x, y);
    }
    // The list opens at its top.
    scrollView->setContentOffset(platform::Vec2(0.0f, view.height - static_cast<float>(height)));
}

// Does nothing until the picker is built, since the layout needs the scroll view.
void UnitSelectPopup::redrawUI() {
    if (!built) return;
    for (const platform::RefVector<CellUnit>* cells : {&unitCells, &zuvuvorCells}) {
        for (CellUnit* cell : *cells) {
            // Names go by place, so the old ones are cleared first; otherwise a cell that dropped
            // out would share "cell_0" with the new first one.
            cell->setName("");
            cell->setVisible(false);
            // Only the drawn number goes; the tag stays, and setDefaultCount can draw it again.
            if (cell->getButton()) cell->getButton()->removeChildByName("blind");
        }
    }
    shownCells = filteredCells();
    putTeamFirst(shownCells);
    layoutCells();
}
