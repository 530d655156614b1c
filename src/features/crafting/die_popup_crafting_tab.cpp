#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_equipment.h"
#include "scene/hud/die_popup_view.h"

namespace {

// The defeat popup's crafting shortcut shows the crafting tab's equipment view from its first tab.
const bool diePopupCraftingTabInstalled = [] {
    DiePopupView::SetEquipmentCraftingOpener([] {
        LayerMaking* making = LayerMaking::fromHud();
        if (making == nullptr) return;
        making->selectView(LayerMaking::MAKING_EQUIPMENT);
        if (LayerMakingEquipment* equipment = making->getEquipmentView()) {
            equipment->currentTab = 0;
            equipment->drawTapInfo(true);
            equipment->drawList(true);
            equipment->hideSortList();
        }
    });
    return true;
}();

}  // namespace
