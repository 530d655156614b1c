#include "features/crafting/equipment_transcendence_popup.h"
#include "features/crafting/lack_of_popups.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_equipment.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "ui/hud_shared_popup.h"

namespace {

// The crafting tab, the transcendence screen and the missing-material popups on every new HUD, and
// the redraw of the tab's equipment view that replies ask for.
const bool craftingHudPopupsInstalled = [] {
    // Hidden until its bottom button opens it.
    GameSceneUI::SetMenuLayerFactory(E_MENU::CRAFTING, []() -> MenuLayer* { return LayerMaking::create(); });
    GameSceneUI::SetPrebuiltFactory("EquipmentTranscendencePopup", &makeHudPrebuilt<EquipmentTranscendencePopup>);
    // The missing-material popups and the second-level source lists their cells open.
    GameSceneUI::SetPrebuiltFactory("LackOfMaterialListPopup", &makeHudPrebuilt<LackOfMaterialListPopup>);
    GameSceneUI::SetPrebuiltFactory("LackOfMaterialsPopup", &makeHudPrebuilt<LackOfMaterialsPopup>);
    GameSceneUI::SetPrebuiltFactory("LackOfCorePopup", &makeHudPrebuilt<LackOfCorePopup>);
    GameSceneUI::SetPrebuiltFactory("LackOfGoldPopup", &makeHudPrebuilt<LackOfGoldPopup>);
    GameSceneUI::SetPrebuiltFactory("LackOfRelicPopup", &makeHudPrebuilt<LackOfRelicPopup>);
    GameSceneUI::SetPrebuiltFactory("LackOfTreeDecorationEventPopup",
                                    &makeHudPrebuilt<LackOfTreeDecorationEventPopup>);
    // Replies that change the equipment recipes redraw the crafting tab's equipment view.
    PacketManager::screens().drawMakingEquipment = [](bool reset) {
        LayerMaking* making = LayerMaking::fromHud();
        if (LayerMakingEquipment* view = making != nullptr ? making->getEquipmentView() : nullptr) view->drawTapInfo(reset);
    };
    return true;
}();

}  // namespace
