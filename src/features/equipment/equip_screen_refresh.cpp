/*
 * Redraws the screens that show equipment after it changes, reaching them through hooks and
 * skipping those that are not set. afterEquipmentSave chains the single redraws and closes the
 * popups; a static initializer installs it as the handler for the save's reply.
 */
#include "features/equipment/equip_screen_refresh.h"

#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_screen_links.h"
#include "features/team_editing/deck_view_rules.h"
#include "net/messages/packet_manager.h"

namespace equip_refresh {

void heroWindow() {
    const EquipScreenLinks& links = EquipScreenLinks::get();
    // Calling an empty std::function throws, so each hook is tested before it is called.
    if (!links.unitPopupVisible || !links.unitPopupVisible()) return;
    if (links.unitRedrawTopInfo) links.unitRedrawTopInfo(false);
    if (links.unitRedrawEquipmentTab) links.unitRedrawEquipmentTab();
}

void inventoryList() { MessageScreens::call(PacketManager::screens().drawInventoryList); }

// The fighters and the supporters both wear the changed pieces.
void battleCharacters() { deck_view_rules::resnapshotBattleTeam(); }

void afterEquipmentSave() {
    heroWindow();
    inventoryList();
    if (EquipPopup* popup = EquipPopup::shared(); popup && popup->isVisible()) popup->hidePopup();
    const EquipScreenLinks& links = EquipScreenLinks::get();
    if (links.equipPickerVisible && links.equipPickerVisible() && links.hideEquipPicker)
        links.hideEquipPicker();
    battleCharacters();
}

}  // namespace equip_refresh

namespace {

// The equipment save's reply redraws through here.
const bool equipRefreshRegistered = [] {
    // This runs during static initialization, so PacketManager::screens() must be usable by then.
    // The constant exists only to trigger the assignment.
    PacketManager::screens().refreshEquipmentScreens = [] { equip_refresh::afterEquipmentSave(); };
    return true;
}();

}  // namespace
