/*
 * Lets the player replace the heroes that fell in an ancient boss run while the survivors stay
 * locked in their slots. show(int) takes the fallen out of the client's DeckInfo and notes their
 * slots in deadSlots, where 0 means still empty and another value is the replacement's id.
 * Changing or emptying a hero slot then writes both records, reports the count to the owner and
 * redraws. Replacements are limited by a setting, measured against the changes already made plus
 * the slots refilled here. The pet and the creature can be swapped without touching that count,
 * and supporters cannot be selected.
 */
#include "features/team_editing/ancient_boss_deck_view.h"

#include <algorithm>
#include <utility>

#include "data/characters/info_pet.h"
#include "features/team_editing/deck_view_parts.h"
#include "features/team_editing/deck_view_rules.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace rules_ = deck_view_rules;

constexpr const char* kBossDeckLock = "res/ui/common/common_icon_lock_1.png";
constexpr int kBossDeckLockZ = 20;

bool bossDeckOwned(const InfoCharacter* hero) { return hero != nullptr && hero->getLevel() >= 1; }

int changesAllowed() { return rules_::setting(E_SETTING::BOSS_HUNT_REPLACEMENT); }

int changesMade() { return static_cast<int>(UserInfo::getInstance().getAncientBossChangeCount()); }

}  // namespace

AncientBossDeckView* AncientBossDeckView::create(const platform::Size& size) {
    return made(new AncientBossDeckView, size);
}

// Id 0 marks an empty slot and never counts as fallen.
bool AncientBossDeckView::isDieUnit(int heroId) {
    const std::vector<int>& fallen = UserInfo::getInstance().getAncientBossDiedList();
    return heroId != 0 && std::find(fallen.begin(), fallen.end(), heroId) != fallen.end();
}

// Counts slots holding a replacement, not slots that lost a hero: with slot 0 at 0, slot 2 at 105
// and slot 3 at 0, the result is 1.
int AncientBossDeckView::getRefilledCount() const {
    return static_cast<int>(
        std::count_if(deadSlots.begin(), deadSlots.end(), [](const auto& entry) { return entry.second != 0; }));
}

bool AncientBossDeckView::isCandidate(const InfoCharacter& hero) const {
    return bossDeckOwned(&hero) && !isInUnitSlots(hero.getIdx()) && !isEquip(TAB_SUPPORTER, hero.getIdx()) &&
           !isDieUnit(hero.getIdx());
}

// True when nothing more can or need be replaced, including when no hero fell (0 of 0 refilled).
// With 3 changes allowed, 1 made before and 2 slots lost, one refill gives 1 + 1 < 3 and so false
// while a candidate is left; the second refill makes 2 of 2 and true.
bool AncientBossDeckView::isAllChange() const {
    const int refilled = getRefilledCount();
    if (refilled == static_cast<int>(deadSlots.size())) return true;
    const std::vector<InfoUnit*>& heroes = UserInfo::getInstance().getCharacter();
    const bool candidate = std::any_of(heroes.begin(), heroes.end(),
                                       [this](const InfoUnit* hero) { return hero != nullptr && isCandidate(*hero); });
    if (candidate && refilled + changesMade() < changesAllowed()) return false;
    // No candidate or no change is left at this point, but a team that still holds a fallen hero
    // is unfinished all the same.
    const DeckInfo* team = slotDeck();
    if (team == nullptr) return true;
    for (int slot = 0; slot < kSlots; ++slot)
        if (isDieUnit(team->getUnit(slot))) return false;
    return true;
}

DeckInfo* AncientBossDeckView::slotDeck() const { return UserInfo::getInstance().getDeckInfo(slotType); }

// Uses the DeckInfo overload because show(int) would clear deadSlots, and the slots it emptied now
// hold 0 or a replacement and would not be recognised as lost again.
void AncientBossDeckView::redisplay() {
    if (DeckInfo* deck = getDeck()) show(deck, false);
}

void AncientBossDeckView::reportChangeCount() {
    if (changeCountCallback) changeCountCallback(getRefilledCount(), isAllChange());
}

void AncientBossDeckView::markFallen(CellUnit* cell) {
    cell->showBan();
    cell->setDimmedText(Language::Lang("common_3076"));
    cell->setVisibleDimmed(true);
    cell->setVisibleDimmedText(true);
}

void AncientBossDeckView::createNormalDeck() {
    DeckView::createNormalDeck();
    // Locks are added in the order of the cells, so one index serves both lists in drawUnits,
    // which also decides which of these hidden locks to show.
    for (CellUnit* cell : unitSlotCells) {
        platform::Sprite* lock = deck_view_parts::sprite(kBossDeckLock);
        lock->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        lock->setScale(2.0f);
        lock->setPosition(cell->getContentSize().width * 0.5f, cell->getContentSize().height * 0.5f);
        lock->setVisible(false);
        cell->addChild(lock, kBossDeckLockZ);
        slotLocks.pushBack(lock);
    }
}

void AncientBossDeckView::show(int type, bool resetScroll) {
    // Set first, since slotDeck looks the team up by it.
    slotType = static_cast<std::uint8_t>(type);
    // The fallen leave their slots in the client's record only; the owner's request commits the
    // team once the slots are refilled.
    deadSlots.clear();
    if (DeckInfo* team = slotDeck()) {
        for (int slot = 0; slot < kSlots; ++slot) {
            if (!isDieUnit(team->getUnit(slot))) continue;
            // With a team of 11, 12, 13 and hero 12 fallen, slot 1 becomes empty and deadSlots
            // gets the entry 1 with value 0, awaiting its replacement.
            team->setUnit(slot, 0);
            deadSlots[slot] = 0;
        }
    }
    // The base draws only now, so it works from the emptied slots.
    DeckView::show(type, resetScroll);
}

void AncientBossDeckView::show(DeckInfo* shown, bool resetScroll) {
    // The base runs first, so that the hiding below has the last word on these buttons.
    DeckView::show(shown, resetScroll);
    // The run fights with the team it entered with: no other deck can be chosen.
    parts.deckListButton->setVisible(false);
    parts.prevDeckButton->setVisible(false);
    parts.nextDeckButton->setVisible(false);
}

void AncientBossDeckView::drawUnits() {
    DeckView::drawUnits();
    for (std::size_t slot = 0; slot < unitSlotCells.size(); ++slot) {
        CellUnit* cell = unitSlotCells.at(slot);
        // The same cells are drawn again after each change, so dimming, ban and lock come off
        // before the new state is put on.
        cell->setVisibleDimmed(false);
        cell->hideBan();
        platform::Sprite* lock = slot < slotLocks.size() ? slotLocks.at(slot) : nullptr;
        if (lock != nullptr) lock->setVisible(false);
        const InfoCharacter* hero = cell->getInfo();
        if (hero == nullptr) continue;
        // A living hero is locked only in a slot that lost nobody; a replacement stays unlocked
        // and can be swapped again.
        if (isDieUnit(hero->getIdx())) {
            markFallen(cell);
        } else if (lock != nullptr && !isDieSlot(static_cast<int>(slot))) {
            lock->setVisible(true);
        }
    }
    for (CellUnit* cell : listCells) {
        const InfoCharacter* hero = cell->getInfo();
        if (hero == nullptr || isInUnitSlots(hero->getIdx())) continue;
        if (isDieUnit(hero->getIdx())) {
            cell->showBan();
        } else {
            cell->hideBan();
        }
    }
    setTabGuideText(Language::Lang("common_398"), "", "");
}

void AncientBossDeckView::drawSupports() {
    DeckView::drawSupports();
    // Supporters entered with the run and stay as they are.
    for (CellUnit* cell : supporterSlotCells) cell->setVisibleDimmed(false);
    for (platform::Sprite* lock : supporterSlotLocks) lock->setVisible(true);
    for (CellUnit* cell : listCells) {
        const InfoCharacter* hero = cell->getInfo();
        if (hero == nullptr || isEquip(TAB_SUPPORTER, hero->getIdx()) || isInUnitSlots(hero->getIdx())) continue;
        if (isDieUnit(hero->getIdx())) {
            cell->showBan();
        } else {
            cell->hideBan();
        }
    }
}

void AncientBossDeckView::redrawGradePointOfUnits() {
    // The marks for the fallen are put on again after the base's redraw, and only on the hero tab.
    DeckView::redrawGradePointOfUnits();
    if (currentTab != TAB_UNIT) return;
    for (CellUnit* cell : unitSlotCells) {
        const InfoCharacter* hero = cell->getInfo();
        if (hero != nullptr && isDieUnit(hero->getIdx())) markFallen(cell);
    }
    for (CellUnit* cell : listCells) {
        const InfoCharacter* hero = cell->getInfo();
        if (hero == nullptr) continue;
        if (isDieUnit(hero->getIdx())) {
            cell->showBan();
        } else {
            cell->hideBan();
        }
    }
}

void AncientBossDeckView::setBattleScore() {
    // Without a deck the score is 0. It is compared with the number now on the label, so an
    // unchanged score is not shown again.
    const int score =
        getDeck() != nullptr ? static_cast<int>(UserInfo::getInstance().getBattleScoreByDeckIdx(getDeck()->getDeckIdx())) : 0;
    if (ZubUtils::toInt(parts.lastBattleScoreLabel->getString()) == score) return;
    // The team is not committed yet, so its score is not reported.
    showBattleScore(score);
}

void AncientBossDeckView::setSelectCell(CellUnit* cell, bool animate) {
    switch (currentTab) {
        case TAB_UNIT: {
            const InfoCharacter* hero = cell->getInfo();
            // On a slot cell the tag is the slot number: a survivor cannot be picked, while the
            // hero in a lost slot can. A hero outside the team must be neither fallen nor serving
            // as a supporter. When refused, the method returns before the select panel is placed.
            const bool allowed = hero != nullptr && (isInUnitSlots(hero->getIdx())
                                                         ? isDieSlot(cell->getTag())
                                                         : !isDieUnit(hero->getIdx()) &&
                                                               !isEquip(TAB_SUPPORTER, hero->getIdx()));
            if (!allowed) return;
            setSelectCellDeck(cell);
            break;
        }
        case TAB_SUPPORTER:
            return;
        case TAB_PET:
            setSelectCellPet(cell);
            break;
        default:
            setSelectCellDeck(cell);
            break;
    }
    placeSelectPanel(cell, animate);
}

void AncientBossDeckView::setSelectCellSupporter(CellUnit*) {}

void AncientBossDeckView::setSelectCellDeck(CellUnit* cell) {
    // The base sets the selection up, and afterwards only the equip button and its blind are
    // adjusted. Heroes not owned keep what the base chose.
    DeckView::setSelectCellDeck(cell);
    const InfoCharacter* record = cell->getInfo();
    if (!bossDeckOwned(record)) return;
    const bool dead = isDieUnit(record->getIdx());
    if (isEquip(currentTab, record->getIdx())) {
        // Only a fallen hero's slot or the creature can be emptied; no content lock applies.
        parts.equipButton->setEnabled(record->isZuvuvor() || dead);
        parts.equipButtonBlind->setVisible(false);
    } else {
        parts.equipButton->setEnabled(!dead);
    }
}

void AncientBossDeckView::showDeckSettingState() {
    DeckView::showDeckSettingState();
    if (currentTab != TAB_UNIT) return;
    const DeckInfo* team = slotDeck();
    for (CellUnit* cell : unitSlotCells) {
        const int hero = team != nullptr ? team->getUnit(cell->getTag()) : 0;
        if (hero != 0 && !isDieUnit(hero)) rules_::still(cell);
    }
}

void AncientBossDeckView::changeNormalUnit(CellUnit* cell) {
    const int slot = cell->getTag();
    if (!isDieSlot(slot)) return;
    // Only filling an empty slot uses up a change; swapping a replacement is free. With 3 allowed,
    // 2 made before and 1 refilled, 1 + 2 reaches 3 and a further empty slot is refused, but the
    // refilled one can still be swapped.
    if (deadSlots[slot] == 0 && getRefilledCount() + changesMade() >= changesAllowed()) {
        rules_::toast(Language::Lang("common_2337"));
        return;
    }
    const InfoCharacter* hero = parts.selectedCellPreview->getInfo();
    DeckInfo* team = slotDeck();
    if (hero == nullptr || team == nullptr) return;
    // A hero stands in one slot only: moved from another refilled slot, it leaves that one empty.
    for (int other = 0; other < kSlots; ++other) {
        if (other == slot || team->getUnit(other) != hero->getIdx()) continue;
        team->setUnit(other, 0);
        // Moving hero 105 from slot 1 to an empty slot 3 leaves slot 1 at 0 and slot 3 at 105, so
        // the refilled count stays the same.
        if (isDieSlot(other)) deadSlots[other] = 0;
    }
    team->setUnit(slot, hero->getIdx());
    deadSlots[slot] = hero->getIdx();
    // Comes after both records are written, because the callback is given figures computed from
    // deadSlots.
    reportChangeCount();
    closeChangeBlind();
    redisplay();
}

void AncientBossDeckView::changePet(CellUnit*) {
    // No pet in the preview means 0, which leaves the team without one. changeZuvuvor treats the
    // creature the same way.
    const InfoPet* pet = parts.selectedCellPreview->getInfoPet();
    if (DeckInfo* team = slotDeck()) team->setPet(pet != nullptr ? pet->getIdx() : 0);
    closeChangeBlind();
    redisplay();
}

void AncientBossDeckView::changeZuvuvor(CellUnit*) {
    const InfoCharacter* creature = parts.selectedCellPreview->getInfo();
    if (DeckInfo* team = slotDeck()) team->setZuvuvor(creature != nullptr ? creature->getIdx() : 0);
    closeChangeBlind();
    redisplay();
}

void AncientBossDeckView::onClick_UnEquip(ZubNode::ZubButtonItem*) {
    if (!unEquipAllowed()) return;
    CellUnit* preview = parts.selectedCellPreview;
    int slot = preview->getTag();
    DeckInfo* team = slotDeck();
    if (team == nullptr) return;
    switch (currentTab) {
        case TAB_UNIT: {
            // The preview may come from the owned list, whose tags are list places: the slot is
            // the one holding the hero.
            const InfoCharacter* hero = preview->getInfo();
            for (int s = 0; hero != nullptr && s < kSlots; ++s)
                if (team->getUnit(s) == hero->getIdx()) slot = s;
            // unEquipNormalDeck hides the panel and redraws by itself, hence the return.
            unEquipNormalDeck(slot);
            return;
        }
        case TAB_SUPPORTER:
            unEquipSupporterDeck(slot);
            return;
        case TAB_PET:
            team->setPet(0);
            break;
        default:
            team->setZuvuvor(0);
            break;
    }
    parts.selectPanel->setVisible(false);
    redisplay();
}

void AncientBossDeckView::unEquipNormalDeck(int slot) {
    DeckInfo* team = slotDeck();
    if (team == nullptr || slot < 0 || slot >= kSlots) return;
    team->setUnit(slot, 0);
    // Emptying a refilled slot gives its change back, as the refilled count falls by one. The
    // check matters because writing to a slot absent from deadSlots would add an entry and enlarge
    // the total isAllChange compares with.
    if (isDieSlot(slot)) deadSlots[slot] = 0;
    reportChangeCount();
    parts.selectPanel->setVisible(false);
    redisplay();
}

void AncientBossDeckView::unEquipSupporterDeck(int slot) {
    DeckInfo* team = slotDeck();
    if (team == nullptr || slot < 0 || slot >= kSlots) return;
    // Supporters are no part of the change count, so nothing is reported.
    team->setSupporter(slot, 0);
    parts.selectPanel->setVisible(false);
    redisplay();
}

// The alerts capture the view bare: its owner keeps it for the run.
void AncientBossDeckView::unEquipFromDeckBySupporter(int heroId, std::function<void()> then) {
    // Nothing changes until the player agrees: the removal and `then` both sit in the confirming
    // handler, and the other handler is empty.
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_2668"),
        [this, heroId, then = std::move(then)] {
            DeckInfo* team = slotDeck();
            int placed = 0;
            for (int slot = 0; team != nullptr && slot < kSlots; ++slot)
                if (team->getUnit(slot) != 0) ++placed;
            // The last hero in the team cannot be taken out, and `then` is not run in that case
            // either.
            if (placed == 1) {
                rules_::toast(Language::Lang("common_1494"));
                return;
            }
            for (int slot = 0; team != nullptr && slot < kSlots; ++slot) {
                if (team->getUnit(slot) != heroId) continue;
                team->setUnit(slot, 0);
                redisplay();
                break;
            }
            if (then) then();
        },
        {});
}

void AncientBossDeckView::unEquipFromSupporterByDeck(int heroId, std::function<void()> then) {
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_2668"),
        [this, heroId, then = std::move(then)] {
            DeckInfo* team = slotDeck();
            bool found = false;
            for (int slot = 0; team != nullptr && slot < kSlots && !found; ++slot) {
                if (team->getSupporter(slot) != heroId) continue;
                team->setSupporter(slot, 0);
                found = true;
                redisplay();
            }
            // For a hero found in no supporter slot, only the preview's supporter mark is cleared;
            // `then` runs in either case.
            if (!found) parts.selectedCellPreview->isSupporter(false);
            if (then) then();
        },
        {});
}
