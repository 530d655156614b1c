/*
 * Picks a crafting recipe and opens the equipment making popup on it. Each recipe that makes a
 * known equipment record is tried by building a popup for it and counting the cores that popup
 * would offer. The first recipe with a core is kept as a fallback, and the first that can also be
 * paid ends the search. Only the popup built after the search is added to the HUD.
 */
#include "equip_making_step.h"

#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/crafting/equip_making_popup.h"
#include "features/crafting/making_run.h"
#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "toolkit/zub_utils.h"

bool EquipMakingStep::show() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return false;
    EquipmentTables& tables = GameManager::getInstance().equipment();
    InfoMaking* chosen = nullptr;
    InfoEquip* product = nullptr;
    bool payable = false;
    const std::vector<InfoMaking*> recipes = tables.GetMakingEquip().records();
    for (InfoMaking* recipe : recipes) {
        InfoEquip* made = recipe != nullptr ? tables.GetEquip(recipe->getResultIdx()) : nullptr;
        // A null recipe and a result index without an equipment record both end up here as null.
        if (made == nullptr) continue;
        // The popup's own candidate rule decides which cores count.
        EquipMakingPopup* probe = EquipMakingPopup::create(recipe, made);
        if (probe == nullptr) continue;
        const std::size_t cores = probe->getDefaultList().size();
        if (cores == 0) continue;
        // The core count is passed on to the payment check, so it has to be taken from the probe
        // first.
        const bool canPay = making_run::makeableCount(recipe, made, cores) > 0;
        // The fallback is replaced only by a payable recipe. With A holding no core, B two cores
        // but short of materials, and C one core and payable, A is skipped, B is chosen, C
        // replaces it and the loop stops. Without C, B opens and the log says its materials are
        // short.
        if (chosen == nullptr || (canPay && !payable)) {
            chosen = recipe;
            product = made;
            payable = canPay;
        }
        if (payable) break;
    }
    if (chosen == nullptr) return false;
    EquipMakingPopup* popup = EquipMakingPopup::create(chosen, product);
    if (popup == nullptr) return false;
    hud->addPopup(popup, true);
    platform::Log::info(ZubUtils::format("equipment making: recipe of %d opened%s", chosen->getResultIdx(),
                                         payable ? "" : ", its materials short"));
    return true;
}
