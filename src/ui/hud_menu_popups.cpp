#include "scene/game_scene_ui.h"
#include "ui/equipment/data_chip_list_popup.h"
#include "ui/equipment/data_chip_popup.h"
#include "ui/equipment/filter_popup.h"
#include "ui/inventory/auto_conversion_popup.h"
#include "ui/inventory/layer_inven.h"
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
        // The inventory's list filters and its automatic conversion settings.
        hud.addMenuPopup(FilterPopup::create(FilterPopup::FILTER_EQUIPMENT));
        hud.addMenuPopup(FilterPopup::create(FilterPopup::FILTER_DATACHIP));
        hud.addMenuPopup(AutoConversionPopup::create());
        // The inventory tab, after the filters it redraws on; hidden until its bottom button opens it.
        if (LayerInven* inventory = LayerInven::create()) {
            inventory->setMenuType(E_MENU::INVENTORY);
            inventory->setVisible(false);
            hud.addChild(inventory, 20);
            hud.menuLayers.pushBack(inventory);
        }
        // The equipment screens: the detail popup, the upgrade popup and the data chip list.
        hud.addMenuPopup(EquipPopup::create());
        hud.addMenuPopup(EquipUpgradePopup::create());
        hud.addMenuPopup(DataChipListPopup::create());
    });
    // A piece tapped in the inventory opens the HUD's detail popup.
    LayerInven::SetEquipPopupOpener([](InfoEquip* piece, int slotType) {
        if (EquipPopup* popup = EquipPopup::shared()) popup->showPopup(piece, nullptr, EquipPopup::VIEW_FULL, slotType);
    });
    return true;
}();

}  // namespace
