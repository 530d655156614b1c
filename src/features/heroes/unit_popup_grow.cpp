/*
 * Switches the hero popup between its growth pages and keeps the lock covers on the evolution and
 * reinforce buttons up to date. A tap passes the lock check first, then changes the chosen tab,
 * the buttons and the visible page, and ends in a redraw that hands over to the drawing method of
 * that page. The redraw reads the stored tab and the current hero, so both must be set before it
 * runs.
 */
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"
#include "platform/runtime/director.h"
#include "state/presentation/content_locks.h"
#include "toolkit/language.h"
#include "ui/cell_unit.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace {

constexpr int kEvolutionLock = 14;
constexpr int kReinforceLock = 15;
const platform::Color3B kSubTabIdleColor(125, 108, 82);

const InfoContentLock* lockOf(int idx) { return GameManager::getInstance().guide().GetInfoContentLock(idx); }

// The lock's cover follows the lock; a missing lock record leaves it as it is and says so while
// the frame statistics are shown.
void coverByLock(ZubNode::ZubButtonItem* button, int lockIdx, const char* missingKey) {
    platform::Node* blind = button->getChildByName("blind");
    const InfoContentLock* lock = lockOf(lockIdx);
    if (lock == nullptr) {
        if (platform::Director::getInstance()->isDisplayStats()) hero_window::toast(Language::Lang(missingKey));
        return;
    }
    if (blind != nullptr) blind->setVisible(!ContentLocks::CheckContentLock(lock));
}

}  // namespace

// The level-up guide ends with the tap itself, even when a lock then refuses the tab. A refused
// tap leaves growSubTab, the pages and the picked materials as they were.
void UnitPopup::onClick_GrowTab(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr || currentHero == nullptr) return;
    isLevelUpGuide = false;
    hideLevelUpGuide();
    const int tab = sender->getTag();
    const bool creature = currentHero->isZuvuvor();
    if (!creature) {
        // Zero stands for a tab without a lock; creatures skip this check altogether.
        const int lockIdx = tab == GROW_REINFORCE ? kReinforceLock : tab == GROW_EVOLUTION ? kEvolutionLock : 0;
        if (lockIdx != 0) {
            const InfoContentLock* lock = lockOf(lockIdx);
            if (!ContentLocks::CheckContentLock(lock)) {
                // A missing record counts as closed; its message, and so the toast, is then empty.
                hero_window::toast(GameManager::GetContentLockMsg(lock));
                return;
            }
        }
    }
    // Materials picked for a creature's evolution do not outlive a tab change, so
    // onClick_Evolution cannot send picks from an earlier visit.
    zuvuvorMaterialCells.clear();
    growSubTab = tab;
    hero_window::playButtonSound();
    for (int i = 0; i < kGrowSubTabs; ++i) {
        ZubNode::ZubButtonItem* button = growSubTabButtons[i];
        growSubPages[i]->setVisible(false);
        button->setEnabled(true);
        if (button->label) {
            button->label->setColor(kSubTabIdleColor);
            button->label->disableEffect();
        }
        button->setVisible(!creature || i == GROW_LEVEL || i == GROW_EVOLUTION);
    }
    // A tag outside the range leaves the pages hidden, and redrawGrowTab then draws no page
    // either. The chosen button stays disabled until the loop above enables it on the next switch.
    if (growSubTab >= 0 && growSubTab < kGrowSubTabs) {
        growSubPages[growSubTab]->setVisible(true);
        ZubNode::ZubButtonItem* chosen = growSubTabButtons[growSubTab];
        chosen->setEnabled(false);
        if (chosen->label) {
            chosen->label->setColor(hero_window::kNormalColor);
            chosen->label->enableOutline(platform::Color4B::BLACK, 1);
            chosen->label->enableShadow(platform::Color4B::BLACK, platform::Size(0, -2));
        }
    }
    redrawGrowTab();
}

void UnitPopup::redrawGrowTab() {
    if (currentHero == nullptr) return;
    switch (growSubTab) {
    case GROW_LEVEL:
        redrawLevelTab();
        break;
    case GROW_EVOLUTION:
        redrawEvolutionTab();
        break;
    case GROW_REINFORCE:
        redrawReinforceTab();
        break;
    case GROW_COSTUME_STAT:
        redrawCostumeStatTab();
        break;
    default:
        break;
    }
    // The covers are set on each redraw, whichever tab is open. Creatures pass no lock check, so
    // their covers are hidden, and the early return keeps coverByLock from showing them again.
    ZubNode::ZubButtonItem* evolution = growSubTabButtons[GROW_EVOLUTION];
    ZubNode::ZubButtonItem* reinforce = growSubTabButtons[GROW_REINFORCE];
    if (currentHero->isZuvuvor()) {
        for (ZubNode::ZubButtonItem* button : {evolution, reinforce}) {
            if (platform::Node* blind = button->getChildByName("blind")) blind->setVisible(false);
        }
        return;
    }
    coverByLock(reinforce, kReinforceLock, "common_2003");
    coverByLock(evolution, kEvolutionLock, "common_2004");
}
