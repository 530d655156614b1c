/*
 * Controls which supporter slots can be used and what the player is told when more open. Slots
 * open as enough heroes reach given evolution levels: supporterDeckSlotOpen draws the resulting
 * state, and checkUseableSupporterState looks for thresholds that one hero has just met. Heroes
 * that qualify are collected in usableSupporterIds, which drawTabs uses to show the tab's mark.
 */
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "features/team_editing/deck_view.h"
#include "features/team_editing/deck_view_rules.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"

namespace {

namespace rules_ = deck_view_rules;

// v reached the level of a slot whose required count is met exactly now.
bool supportersJustOpened(int evolution, E_SETTING count, E_SETTING level) {
    // Both tests use equality so that the notice comes once. With level 3 and count 5, the fifth
    // hero to reach 3 gives true, while the sixth, or a hero going on to 4, gives false.
    const int needed = rules_::setting(level);
    return evolution == needed && rules_::heroesAtEvolution(needed) == rules_::setting(count);
}

}  // namespace

int DeckView::getOpenSupporterSlotCnt() const { return rules_::openSupporterSlots(); }

void DeckView::showSupporterSlotLockToast(int slot) const { rules_::supporterSlotLockToast(slot); }

// All slots are first reset to locked and dimmed, then the open ones are cleared, so a redraw
// leaves nothing of the earlier state. With 2 open, slots 1 and 2 are bright, slot 3 shows its
// requirement, and any later ones keep their locks.
void DeckView::supporterDeckSlotOpen() {
    for (std::size_t i = 0; i < supporterSlotCells.size(); ++i) {
        CellUnit* cell = supporterSlotCells.at(i);
        cell->setInfo(nullptr);
        cell->setIsPet(false);
        cell->redraw(false);
        cell->setVisible(true);
        cell->getButton()->setEnabled(true);
        cell->setVisibleDimmed(true);
        cell->setVisibleDimmedText(false);
        cell->showAlarm(false);
        supporterSlotLocks.at(i)->setVisible(true);
    }
    const int open = getOpenSupporterSlotCnt();
    for (int slot = 0; slot < open; ++slot) {
        supporterSlotCells.at(static_cast<std::size_t>(slot))->setVisibleDimmed(false);
        supporterSlotLocks.at(static_cast<std::size_t>(slot))->setVisible(false);
    }
    // `open` is also the index of the next slot, so this test keeps the access in range once all
    // are open.
    if (open < kSlots) {
        CellUnit* next = supporterSlotCells.at(static_cast<std::size_t>(open));
        supporterSlotLocks.at(static_cast<std::size_t>(open))->setVisible(false);
        // The table counts slots from 1, hence open + 1: with 2 open, index 2 shows the needs of
        // slot 3.
        next->setDimmedText(ZubUtils::format(Language::Lang("common_2288").c_str(),
                                             CharacterTables::GetSupporterSlotOpenEvol(open + 1),
                                             CharacterTables::GetSupporterSlotOpenEvolCount(open + 1)));
        next->setVisibleDimmedText(true);
    }
}

void DeckView::checkUseableSupporterState(int heroId) {
    if (!UserInfo::isSupportingAvailable(slotType)) return;
    const InfoUnit* hero = UserInfo::getInstance().getCharacter(heroId);
    if (hero == nullptr) return;
    const int v = hero->getEvolution();
    // The opening of the whole feature is tested before that of slot 1, so if one hero meets both,
    // only the first notice is shown. It also redraws the tabs, since the supporter tab may now
    // appear.
    if (supportersJustOpened(v, E_SETTING::CHARACTER_SUPPORTING_CONTENTSOPEN_CONDITION,
                             E_SETTING::CHARACTER_SUPPORTING_CONTENTSOPEN_CONDITION_EVOLVE)) {
        drawTabs();
        rules_::toast(Language::Lang("common_2296"));
    } else if (supportersJustOpened(v, E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT,
                                    E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EVOLVE)) {
        rules_::toast(ZubUtils::format(Language::Lang("common_2297").c_str(), 1));
    }
    // Slot 1 is ruled by the settings above, so the table is read from slot 2. The break leaves at
    // most one toast from this loop.
    for (int slot = 2; slot <= kSlots; ++slot) {
        const int level = CharacterTables::GetSupporterSlotOpenEvol(slot);
        if (v == level && rules_::heroesAtEvolution(level) == CharacterTables::GetSupporterSlotOpenEvolCount(slot)) {
            rules_::toast(ZubUtils::format(Language::Lang("common_2297").c_str(), slot));
            break;
        }
    }
    const int first = rules_::setting(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EVOLVE);
    // Unlike the toasts this uses >= for the count, so heroes that arrive after the threshold are
    // marked as usable too.
    if (v == first &&
        rules_::heroesAtEvolution(first) >= rules_::setting(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT)) {
        ZubNode::ZubButtonItem* tab = getTab(TAB_SUPPORTER);
        if (tab != nullptr && tab->icon2) tab->icon2->setVisible(true);
        usableSupporterIds.push_back(heroId);
    }
}

void DeckView::redrawSummonedSupporter() {
    const int evolution = rules_::setting(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EVOLVE);
    const int k = rules_::heroesAtEvolution(evolution);
    const InfoCharacter* summoned = parts.selectedCellPreview->getInfo();
    const bool gradePoints = UserInfo::getGradePoint();
    int counted = 0;
    for (CellUnit* cell : listCells) {
        InfoCharacter* hero = cell->getInfo();
        if (hero == nullptr) break;
        if (summoned != nullptr && hero->getIdx() == summoned->getIdx()) {
            cell->setInfo(UserInfo::getInstance().getCharacter(hero->getIdx()));
            // `hero` must follow the cell's new record, because it is dereferenced for the
            // candidate drawing below.
            hero = cell->getInfo();
            if (hero == nullptr) break;
        }
        if (drawSupporterCandidate(cell, *hero, evolution)) ++counted;
        if (gradePoints) cell->setGradePointOnOff(true);
    }
    // Rewritten whether or not the pool held cells without records.
    setSupporterGuideText(k, counted);
}
