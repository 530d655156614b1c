#include "scene/game_scene_ui.h"
#include "ui/equipment/data_chip_list_popup.h"
#include "ui/equipment/data_chip_popup.h"
#include "ui/equipment/equip_popup.h"
#include "ui/equipment/equip_upgrade_popup.h"
#include "ui/guild/town_guild_popup.h"
#include "ui/popups/resource_popup.h"
#include "ui/reward/reward_popup.h"

namespace {

// Every new HUD gets the shared popups that the cells and boxes fill.
const bool hudMenuPopupsInstalled = [] {
    GameSceneUI::SetMenuPopupInstaller([](GameSceneUI& hud) {
        hud.addMenuPopup(ResourcePopup::create());
        hud.addMenuPopup(DataChipPopup::create());
        hud.addMenuPopup(RewardPopup::create());
        hud.addMenuPopup(TownGuildPopup::create());
        // The equipment screens: the detail popup, the upgrade popup and the data chip list.
        hud.addMenuPopup(EquipPopup::create());
        hud.addMenuPopup(EquipUpgradePopup::create());
        hud.addMenuPopup(DataChipListPopup::create());
    });
    return true;
}();

}  // namespace
