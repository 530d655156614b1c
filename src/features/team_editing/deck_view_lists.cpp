/*
 * Draws the four tabs of the team editor: heroes, supporters, pets and creatures. A draw method
 * sets the header, fills the slot cells from the current deck, builds the list and sets the guide
 * text. Heroes, supporters and creatures pass through orderList into listEntries; pets are read
 * straight from the player state. The tabs share one pool of cells, listCells, so prepareList has
 * to size the container and wipe the pool before showListEntry fills and places a cell.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/records/info_equip.h"
#include "features/equipment/filter_popup.h"
#include "features/team_editing/deck_view.h"
#include "features/team_editing/deck_view_parts.h"
#include "features/team_editing/deck_view_rules.h"
#include "platform/input/event_listener_touch.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"

namespace {

namespace rules_ = deck_view_rules;

constexpr int kListsIndianaSlotType = 29;
// Distance between rows as a share of the cell height. The container height and the cell positions
// both use it and have to agree, or the last rows would leave the container.
constexpr float kListsRowStep = 0.9f;

// The list shows records the player state keeps, so a filter's references may go with its list.
template <class Records>
std::vector<InfoCharacter*> listsRecords(const Records& records) {
    return std::vector<InfoCharacter*>(records.begin(), records.end());
}

// Moves the first record of the source with that id into the group.
void listsTake(std::vector<InfoCharacter*>& source, int id, std::vector<InfoCharacter*>& group) {
    // An id the source lacks, such as a hero the filter left out, is skipped. The record is erased
    // on a hit, so a repeated id does not list it twice.
    const auto it = std::find_if(source.begin(), source.end(),
                                 [id](const InfoCharacter* record) { return record->getIdx() == id; });
    if (it == source.end()) return;
    group.push_back(*it);
    source.erase(it);
}

void listsTouch(platform::ScrollView* view, bool enabled) {
    if (platform::EventListenerTouchOneByOne* listener = view->getTouchListener()) listener->setEnabled(enabled);
}

int listsRarity(const InfoCharacter* record) {
    const auto* creature = dynamic_cast<const InfoMonster*>(record);
    return creature != nullptr ? creature->getRarity() : 0;
}

}  // namespace

// Fills listEntries with three groups in a row: newly summoned records, summonable ones, then the
// rest. The source is a copy because listsTake removes from it. A record both new and summonable
// stays in the first group, as it has left the source by then. With heroes ordered 1 to 5, 4 new
// and 2 and 4 summonable, the list reads 4, 2, 1, 3, 5.
void DeckView::orderList(std::vector<InfoCharacter*> source, int tab) {
    UserInfo& user = UserInfo::getInstance();
    const bool creatures = tab == TAB_ZUVUVOR;
    std::vector<InfoCharacter*> fresh;
    std::vector<InfoCharacter*> summonable;
    for (int id : creatures ? user.getNewSummonZuvuvorList() : user.getNewSummonCharacterList())
        listsTake(source, id, fresh);
    if (creatures) {
        for (InfoMonster* creature : summonableZuvuvors) listsTake(source, creature->getIdx(), summonable);
    } else {
        for (InfoUnit* hero : summonableUnits) listsTake(source, hero->getIdx(), summonable);
    }
    const bool reversed = tab == TAB_UNIT ? unitSortReversed : tab == TAB_SUPPORTER ? supporterSortReversed
                                                                                    : zuvuvorSortReversed;
    // Creatures go by rarity from high to low, then by id from low to high; reversed turns both
    // round. Equal records compare false both ways, as std::sort demands.
    const auto before = [creatures, reversed](const InfoCharacter* x, const InfoCharacter* y) {
        if (creatures) {
            const int rx = listsRarity(x);
            const int ry = listsRarity(y);
            if (rx != ry) return reversed ? rx < ry : rx > ry;
            return reversed ? x->getIdx() > y->getIdx() : x->getIdx() < y->getIdx();
        }
        return reversed ? x->getOrder() > y->getOrder() : x->getOrder() < y->getOrder();
    };
    listEntries.clear();
    // Sorting inside the groups keeps new records on top even when the order is reversed.
    for (std::vector<InfoCharacter*>* group : {&fresh, &summonable, &source}) {
        std::sort(group->begin(), group->end(), before);
        for (InfoCharacter* record : *group) listEntries.pushBack(record);
    }
}

// Rows are the count divided by kSlots, rounded up: at five per row, 5 entries give 1 row and 6
// give 2, while an empty list still gets (0 - 1) / 5 + 1 = 1. Eleven entries with cells 100 high
// make 3 rows and a height of 270 + 220 = 490.
void DeckView::redrawSetScrollViewSize(int count) {
    const float cellHeight = listCells.empty() ? 0.0f : listCells.front()->getContentSize().height;
    const int rows = (count - 1) / kSlots + 1;
    float height = static_cast<float>(static_cast<int>(cellHeight * kListsRowStep * static_cast<float>(rows)) + 220);
    const float visible = static_cast<float>(static_cast<int>(parts.listView->getViewSize().height));
    if (height < visible) height = visible;
    parts.listView->setContainerSize(platform::Size(parts.listView->getContainerSize().width, height));
}

void DeckView::setScollviewMinOffset() {
    parts.listView->setContentOffset(parts.listView->getMinContainerOffset(), false);
}

// The cells outlive a tab, so both kinds of info go: a cell may have shown a pet before and a hero
// now. Cells past the list's end stay hidden and without info, and the ban loop in drawUnits skips
// them for that reason.
void DeckView::resetListCells() {
    for (CellUnit* cell : listCells) {
        cell->setInfo(nullptr);
        cell->setInfoPet(nullptr);
        cell->setVisible(false);
        cell->getButton()->setEnabled(false);
        cell->isSupporter(false);
        cell->redraw(true);
        cell->setVisibleDimmed(false);
        cell->showAlarm(false);
        cell->hideBan();
        cell->setName("");
    }
}

// Call this before showListEntry: placeListCell reads the container size set here, and the reset
// would wipe cells already filled.
void DeckView::prepareList(int count, bool touchable) {
    redrawSetScrollViewSize(count);
    listsTouch(parts.listView, touchable);
    resetListCells();
}

// The index must be below the size of listCells, which the callers' loop conditions ensure. The
// cell should come fresh from resetListCells, since just one of its two infos is set here.
CellUnit* DeckView::showListEntry(int index, InfoCharacter* record, bool enabled, bool pet) {
    CellUnit* cell = listCells.at(static_cast<std::size_t>(index));
    cell->setVisible(true);
    cell->getButton()->setEnabled(enabled);
    cell->setIsPet(pet);
    cell->isSupporter(false);
    if (pet) {
        // The cast is unchecked, so pet may be true only for a record that is an InfoPet.
        cell->setInfoPet(static_cast<InfoPet*>(record));
    } else {
        cell->setInfo(record);
    }
    placeListCell(cell, index);
    // Named by what it shows, so that a cell can be found whatever the list's order.
    cell->setName(ZubUtils::format(pet ? "LIST_PET_%d" : "LIST_HERO_%d", record->getIdx()));
    return cell;
}

// The x lies half a cell back from the column's right edge. In a container 1000 wide with five
// columns and cells 160 wide, the margin is 50 and the step 180, so column 0 is at 180 + 50 - 80 =
// 150 and column 4 at 870.
void DeckView::placeListCell(CellUnit* cell, int index) {
    const platform::Size container = parts.listView->getContainerSize();
    const float w = container.width > 0.0f ? container.width : viewSize.width;
    const platform::Size cellSize = listCells.front()->getContentSize();
    const float margin = w * 0.05f;
    const float step = (w - 2.0f * margin) / static_cast<float>(kSlots);
    const float x = step * static_cast<float>(index % kSlots + 1) + margin - cellSize.width * 0.5f;
    // Rows run down from the container's top: with a height of 490 and cells 100 high, row 0 is at
    // 490 - 45 = 445 and row 1 at 355.
    const float y0 = static_cast<float>(static_cast<int>(container.height - cellSize.height * kListsRowStep * 0.5f));
    const float y = y0 + cellSize.height * static_cast<float>(index / kSlots) * -kListsRowStep;
    cell->setPosition(x, y);
}

// Looks through equipment slots 1 to 6 and stops at the first match; a null piece is passed over.
bool DeckView::hasTranscendablePiece(const InfoCharacter& hero) {
    for (int slot = 1; slot <= 6; ++slot) {
        const InfoEquip* piece = hero.getEquipment(slot);
        if (piece != nullptr && piece->isTranscendence()) return true;
    }
    return false;
}

// Draws the placed heroes into the cells of their slot numbers and returns how many were drawn, so
// heroes beyond the row do not count. It gives up one reference per hero in the list, which the
// caller must therefore own.
int DeckView::fillSlotRow(const platform::RefVector<CellUnit>& cells, std::vector<InfoUnit*> placed,
                          bool gradePoints) {
    int count = 0;
    for (InfoUnit* hero : placed) {
        // The slot row draws slots 0..4 only; the ten-hero decks show their first five.
        if (hero->getSlot() >= 0 && hero->getSlot() < static_cast<int>(cells.size())) {
            CellUnit* cell = cells.at(static_cast<std::size_t>(hero->getSlot()));
            cell->setInfo(hero);
            cell->redraw(false);
            cell->setGradePointOnOff(gradePoints);
            cell->showAlarm(hasTranscendablePiece(*hero));
            ++count;
        }
        // Released whether drawn or not, and after the last use of the hero; a hero outside the
        // row would otherwise leak.
        static_cast<platform::Ref*>(hero)->release();
    }
    return count;
}

// Draws a hero's state in the supporter list and tells whether it adds to the guide text's count.
// A hero already placed as supporter does not. Dimming has no effect on the answer: with
// countedFrom 3, a hero of evolution 4 in a unit slot is dimmed and still counted.
bool DeckView::drawSupporterCandidate(CellUnit* cell, const InfoCharacter& hero, int countedFrom) {
    if (isEquip(TAB_SUPPORTER, hero.getIdx())) {
        cell->redraw(true);
        return false;
    }
    cell->redraw(false);
    if (isInUnitSlots(hero.getIdx())) {
        cell->setDimmedText(Language::Lang("common_2666"));
        cell->setVisibleDimmed(true);
        cell->setVisibleDimmedText(true);
    } else if (hero.getEvolution() < rules_::setting(E_SETTING::CHARACTER_SUPPORTING_CONTENTSOPEN_CONDITION_EVOLVE)) {
        cell->setVisibleDimmed(true);
        cell->setVisibleDimmedText(false);
    }
    return hero.getEvolution() >= countedFrom;
}

// Unlike the list cells, empty slots stay visible and enabled. drawUnits calls this before its
// deck check, so without a deck the row is empty instead of showing earlier heroes.
void DeckView::resetUnitSlotCells() {
    for (CellUnit* cell : unitSlotCells) {
        cell->setInfo(nullptr);
        cell->setIsPet(false);
        cell->setVisible(true);
        cell->getButton()->setEnabled(true);
        cell->isSupporter(false);
        cell->redraw(true);
        cell->showAlarm(false);
        cell->hideBan();
    }
}

void DeckView::drawUnits() {
    showDeckBG(TAB_UNIT);
    parts.deckPassiveButton->setVisible(true);
    parts.tabInfoButton->setVisible(false);
    parts.gradePointButton->setVisible(true);
    resetUnitSlotCells();
    if (getDeck() == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    const bool gradePoints = UserInfo::getGradePoint();
    const int placedCount = fillSlotRow(unitSlotCells, user.getEquipUnitListByDeckIdx(getDeck()->getDeckIdx()), gradePoints);
    parts.slotCountLabel->setString(ZubUtils::format(Language::Lang("common_553").c_str(), placedCount, kSlots));

    const FilterPopup* filter = FilterPopup::shared(FilterPopup::kDeckUnitSlot);
    orderList(filter == nullptr || filter->isClearFilter() ? listsRecords(user.getCharacter())
                                                           : listsRecords(filter->getAllFilteredUnitInfo()),
              TAB_UNIT);
    const int n = static_cast<int>(listEntries.size());
    prepareList(n, true);
    int owned = 0;
    // The list may be longer than the pool of cells, so the loop ends at the shorter of the two.
    for (int i = 0; i < n && i < static_cast<int>(listCells.size()); ++i) {
        InfoCharacter* hero = listEntries.at(static_cast<std::size_t>(i));
        CellUnit* cell = showListEntry(i, hero, true, false);
        // A hero at level 0 is shown but not counted as owned.
        if (hero->getLevel() >= 1) ++owned;
        cell->redraw(isInUnitSlots(hero->getIdx()));
        cell->isSupporter(isEquip(TAB_SUPPORTER, hero->getIdx()));
        cell->setGradePointOnOff(gradePoints);
    }
    setTabGuideText(Language::Lang("common_2680"), ZubUtils::format("%d / %d", owned, n), ZubUtils::toString(owned));

    // Runs after the list is filled, because it reads the heroes back from the cells. The map
    // leads from hero id to a value where 0 means fallen: with {7: 0, 9: 35}, hero 7 gets the ban,
    // while 9 and a hero without an entry do not.
    if (slotType == kListsIndianaSlotType) {
        const std::map<int, int> states = user.getIndianaDiedList();
        const auto fallen = [&states](int id) {
            const auto it = states.find(id);
            return it != states.end() && it->second == 0;
        };
        for (CellUnit* cell : unitSlotCells)
            if (cell->getInfo() != nullptr && fallen(cell->getInfo()->getIdx())) cell->showBan();
        for (CellUnit* cell : listCells) {
            const InfoCharacter* hero = cell->getInfo();
            if (hero != nullptr && !isInUnitSlots(hero->getIdx()) && fallen(hero->getIdx())) cell->showBan();
        }
    }
}

// While too few heroes have reached the opening evolution, the text states the condition without a
// count. With 5 needed, 4 heroes give that text and 5 already give the count.
void DeckView::setSupporterGuideText(int atEvolution, int counted) {
    const int evolution = rules_::setting(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EVOLVE);
    const int needed = rules_::setting(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT);
    if (needed > atEvolution) {
        setTabGuideText(ZubUtils::format(Language::Lang("common_2365").c_str(), evolution, needed), "", "");
    } else {
        setTabGuideText(ZubUtils::format(Language::Lang("common_2366").c_str(), evolution),
                        ZubUtils::format("%d", counted), ZubUtils::toString(counted));
    }
}

// Draws the supporter tab, which opens once enough heroes have reached a set evolution. Until then
// the list is still built, but its buttons and its touch listener are off.
void DeckView::drawSupports() {
    showDeckBG(TAB_SUPPORTER);
    parts.deckPassiveButton->setVisible(false);
    parts.tabInfoButton->setVisible(true);
    parts.gradePointButton->setVisible(true);
    supporterDeckSlotOpen();
    if (getDeck() == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    const bool gradePoints = UserInfo::getGradePoint();
    const int placedCount =
        fillSlotRow(supporterSlotCells, user.getEquipSupportUnitListByDeckIdx(getDeck()->getDeckIdx()), gradePoints);
    parts.slotCountLabel->setString(ZubUtils::format(Language::Lang("common_553").c_str(), placedCount, kSlots));

    const int evolution = rules_::setting(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EVOLVE);
    const int needed = rules_::setting(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT);
    const int atEvolution = rules_::heroesAtEvolution(evolution);
    const bool enabled = needed <= atEvolution;
    if (!enabled) {
        parts.emptyListBlind->setVisible(true);
        parts.emptyListLabel->setString(ZubUtils::format(Language::Lang("common_2283").c_str(), evolution, needed));
        parts.emptyListSubLabel->setString(ZubUtils::format(Language::Lang("common_2284").c_str(), atEvolution));
        parts.emptyListSubLabel->setColor(deck_view_parts::kLightText);
        ZubUtils::ChangeLabel(parts.emptyListSubLabel, ZubUtils::toString(atEvolution), deck_view_parts::kHighlight,
                              false, true);
    }
    const FilterPopup* filter = FilterPopup::shared(FilterPopup::kDeckSupporterSlot);
    orderList(filter == nullptr || filter->isClearFilter() ? listsRecords(user.getCharacter())
                                                           : listsRecords(filter->getAllFilteredSupporterInfo()),
              TAB_SUPPORTER);
    const int n = static_cast<int>(listEntries.size());
    prepareList(n, enabled);
    // The full list counts its heroes from the supporter equip evolution.
    const int countedFrom = rules_::setting(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EQUIP);
    int counted = 0;
    for (int i = 0; i < n && i < static_cast<int>(listCells.size()); ++i) {
        InfoCharacter* hero = listEntries.at(static_cast<std::size_t>(i));
        CellUnit* cell = showListEntry(i, hero, enabled, false);
        if (drawSupporterCandidate(cell, *hero, countedFrom)) ++counted;
        cell->setGradePointOnOff(gradePoints);
        cell->showAlarm(std::find(usableSupporterIds.begin(), usableSupporterIds.end(), hero->getIdx()) !=
                        usableSupporterIds.end());
    }
    // Cleared after the loop that reads them, so a later draw shows no alarm unless the ids are
    // filled again.
    usableSupporterIds.clear();
    if (ZubNode::ZubButtonItem* tab = getTab(TAB_SUPPORTER); tab != nullptr && tab->icon2) tab->icon2->setVisible(false);
    setSupporterGuideText(atEvolution, counted);
}

// Pets skip the filter and orderList and appear in the order the player state holds them. This
// method does not fill listEntries, so do not read it for this tab.
void DeckView::drawPets() {
    showDeckBG(TAB_PET);
    parts.deckPassiveButton->setVisible(false);
    parts.tabInfoButton->setVisible(true);
    parts.gradePointButton->setVisible(false);
    if (getDeck() == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    InfoPet* pet = user.getEquipPetByDeckIdx(getDeck()->getDeckIdx());
    CellUnit* slot = parts.petSlotCell;
    slot->setInfoPet(pet);
    slot->setVisible(true);
    slot->setIsPet(true);
    slot->getButton()->setEnabled(true);
    slot->redraw(false);
    parts.slotCountLabel->setString(
        ZubUtils::format(Language::Lang("common_553").c_str(), getDeck()->getPet() != 0 ? 1 : 0, 1));
    const std::vector<InfoPet*>& pets = user.getPet();
    const int n = static_cast<int>(pets.size());
    prepareList(n, true);
    int owned = 0;
    for (int i = 0; i < n && i < static_cast<int>(listCells.size()); ++i) {
        InfoPet* entry = pets[static_cast<std::size_t>(i)];
        CellUnit* cell = showListEntry(i, entry, true, true);
        // Pets count as owned by evolution, where heroes and creatures go by level.
        if (entry->getEvolution() >= 1) ++owned;
        cell->redraw(entry->getIdx() == getDeck()->getPet());
    }
    setTabGuideText(Language::Lang("common_2681"), ZubUtils::format("%d / %d", owned, n), ZubUtils::toString(owned));
}

// Works like the hero tab with a single slot, where a deck value of 0 means no creature is placed.
// TAB_ZUVUVOR makes orderList sort by rarity.
void DeckView::drawZuvuvors() {
    showDeckBG(TAB_ZUVUVOR);
    parts.deckPassiveButton->setVisible(false);
    parts.tabInfoButton->setVisible(false);
    parts.gradePointButton->setVisible(false);
    if (getDeck() == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    CellUnit* slot = parts.zuvuvorSlotCell;
    slot->setInfo(user.getEquipZuvuvorByDeckIdx(getDeck()->getDeckIdx()));
    slot->getButton()->setEnabled(true);
    slot->setVisible(true);
    slot->setIsPet(false);
    slot->redraw(false);
    parts.slotCountLabel->setString(
        ZubUtils::format(Language::Lang("common_553").c_str(), getDeck()->getZuvuvor() != 0 ? 1 : 0, 1));
    const FilterPopup* filter = FilterPopup::shared(FilterPopup::kDeckCreatureSlot);
    orderList(filter == nullptr || filter->isClearFilter() ? listsRecords(user.getZuvuvor())
                                                           : listsRecords(filter->getAllFilteredMonInfo()),
              TAB_ZUVUVOR);
    const int n = static_cast<int>(listEntries.size());
    prepareList(n, true);
    int owned = 0;
    for (int i = 0; i < n && i < static_cast<int>(listCells.size()); ++i) {
        InfoCharacter* creature = listEntries.at(static_cast<std::size_t>(i));
        CellUnit* cell = showListEntry(i, creature, true, false);
        if (creature->getLevel() >= 1) ++owned;
        cell->redraw(creature->getIdx() == getDeck()->getZuvuvor());
    }
    setTabGuideText(Language::Lang("common_2682"), ZubUtils::format("%d / %d", owned, n), ZubUtils::toString(owned));
}
