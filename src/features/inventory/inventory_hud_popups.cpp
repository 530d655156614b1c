#include "features/equipment/equip_popup.h"
#include "features/inventory/auto_conversion_popup.h"
#include "features/inventory/layer_inven.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "ui/hud_shared_popup.h"

namespace {

// The inventory tab and its automatic conversion settings on every new HUD.
const bool inventoryHudPopupsInstalled = [] {
    GameSceneUI::SetPrebuiltFactory("AutoConversionPopup", &makeHudPrebuilt<AutoConversionPopup>);
    // Hidden until its bottom button opens it.
    GameSceneUI::SetMenuLayerFactory(E_MENU::INVENTORY, []() -> MenuLayer* { return LayerInven::create(); });
    // Replies that change the pieces redraw the HUD's inventory grid.
    PacketManager::screens().drawInventoryList = [] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (auto* inventory = hud ? dynamic_cast<LayerInven*>(hud->getMenuLayer(static_cast<int>(E_MENU::INVENTORY))) : nullptr)
            inventory->drawList();
    };
    // A piece tapped in the inventory opens the HUD's detail popup.
    LayerInven::SetEquipPopupOpener([](InfoEquip* piece, int slotType) {
        if (EquipPopup* popup = EquipPopup::shared()) popup->showPopup(piece, nullptr, EquipPopup::VIEW_FULL, slotType);
    });
    return true;
}();

}  // namespace
