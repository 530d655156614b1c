/*
 * Opens the custom package list and makes a choice on it through the popups' own click handlers.
 * pickFirst looks the list up by name, so show has to have put it on the HUD beforehand.
 */
#include "custom_package_step.h"

#include "data/shop/info_week_package.h"
#include "features/shop/custom_package_popup.h"
#include "features/shop/custom_package_popup_cell.h"
#include "features/shop/custom_package_select_popup.h"
#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "toolkit/zub_utils.h"

bool CustomPackageStep::show() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return false;
    // A list the HUD already holds is shown again; a new one is pushed only when there is none.
    if (hud->getPopup(CustomPackagePopup::kName) != nullptr) {
        hud->getPopup(CustomPackagePopup::kName)->showPopup();
        return true;
    }
    return hud->pushScreen(CustomPackagePopup::kName) != nullptr;
}

bool CustomPackageStep::pickFirst() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* list = hud != nullptr ? dynamic_cast<CustomPackagePopup*>(hud->getPopup(CustomPackagePopup::kName)) : nullptr;
    if (list == nullptr) return false;
    for (CustomPackagePopupCell* cell : list->getCells()) {
        InfoWeekPackage* package = cell != nullptr ? cell->getPackage() : nullptr;
        if (package == nullptr || package->getPackageIdx() == CustomPackagePopup::kAdvertPackage) continue;
        const int first = CustomPackagePopup::firstChoicePosition(*package);
        // A position at or beyond kSlots is ruled out first, so isSlotPressable is asked only
        // about a slot the cell can have.
        if (first >= CustomPackagePopupCell::kSlots || !cell->isSlotPressable(first)) continue;
        cell->onClick_Slot(first);
        auto* select = dynamic_cast<CustomPackageSelectPopup*>(hud->getPopup(CustomPackageSelectPopup::kName));
        if (select == nullptr) return false;
        for (int slot = first; slot < CustomPackageSelectPopup::kSlots; ++slot) {
            // Slots count from 0 here but item types from 1: slot 0 reads item type 1.
            if (package->getItemType(slot + 1) != InfoWeekPackage::kChoiceSlot) continue;
            // The slot goes first because the reward click carries only an option number, here 0
            // for the first.
            select->onClick_Select(slot);
            select->onClick_SelectReward(0);
        }
        platform::Log::info(ZubUtils::format("custom package: package %d picks sent", package->getPackageIdx()));
        select->onClick_FixedPackage(nullptr);
        return true;
    }
    return false;
}
