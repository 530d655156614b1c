// The tutorial's actions on the equipment screens: the hero window's automatic equipment button and
// its second slot, the equipment popup's operation menu, first entry and close button, and the
// first recipe of the equipment crafting view. Without its control a step moves on with the whole
// screen's touch; a control hidden with its screen ends the tutorial.
#include "features/crafting/cell_making_equip.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_transform_list_popup.h"
#include "features/heroes/unit_popup.h"
#include "features/tutorial/tutorial_screen_lookup.h"
#include "scene/tutorial/tutorial_action_codes.h"
#include "scene/tutorial/tutorial_layer.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/text_button.h"

namespace {

using tutorial_screens::closeWithout;
using tutorial_screens::hudPopup;
using tutorial_screens::pointAndPressShown;
using tutorial_screens::prebuilt;

constexpr int kSecondEquipmentSlot = 2;
constexpr int kFirstOperation = 0;

const UnitPopup* heroWindow() { return prebuilt<UnitPopup>(UnitPopup::kName); }

// The shown tab's first recipe cell, in the view's list order.
CellMakingEquip* firstRecipeCell() {
    const LayerMaking* crafting = LayerMaking::fromHud();
    const LayerMakingEquipment* view = crafting != nullptr ? crafting->getEquipmentView() : nullptr;
    if (view == nullptr || view->currentTab < 0 || view->currentTab >= LayerMakingEquipment::kTabs) return nullptr;
    const auto& cells = view->getCells(view->currentTab);
    return cells.empty() ? nullptr : cells.at(0);
}

const bool equipmentActionsInstalled = [] {
    using namespace tutorial_actions;
    TutorialLayer::SetActionHandler(kUnitPopupEquipmentAutoSelect, [](TutorialLayer& layer) {
        const UnitPopup* window = heroWindow();
        pointAndPressShown(layer, window != nullptr ? window->getEquipmentAutoButton() : nullptr,
                           "automatic equipment button");
    });
    TutorialLayer::SetActionHandler(kUnitPopupEquipmentSelect2, [](TutorialLayer& layer) {
        const UnitPopup* window = heroWindow();
        const CellItem* slot = window != nullptr ? window->getEquipmentSlot(kSecondEquipmentSlot) : nullptr;
        pointAndPressShown(layer, slot != nullptr ? slot->getButton() : nullptr, "second equipment slot");
    });
    TutorialLayer::SetActionHandler(kUnitPopupEquipmentPopupReinforcePopup, [](TutorialLayer& layer) {
        const EquipPopup* equipment = EquipPopup::shared();
        pointAndPressShown(layer, equipment != nullptr ? equipment->getOperationButton() : nullptr,
                           "equipment operation button");
    });
    TutorialLayer::SetActionHandler(kUnitPopupEquipmentPopupSelectReinforcePopup, [](TutorialLayer& layer) {
        const auto* menu = hudPopup<EquipTransformListPopup>(EquipTransformListPopup::kName);
        TextButton* entry = menu != nullptr ? menu->getRowButton(kFirstOperation) : nullptr;
        if (entry != nullptr && !entry->isVisibleInTree()) {
            closeWithout(layer, "equipment operation menu");
            return;
        }
        // Looked up again at the touch: the menu frees itself when it hides, its entry's press included.
        layer.showArrow_Scene(entry, [] {
            const auto* shown = hudPopup<EquipTransformListPopup>(EquipTransformListPopup::kName);
            if (shown == nullptr) return;
            TutorialLayer::press(shown->getRowButton(kFirstOperation));
            if (auto* still = hudPopup<EquipTransformListPopup>(EquipTransformListPopup::kName)) still->hidePopup();
        });
    });
    TutorialLayer::SetActionHandler(kUnitPopupEquipmentPopupClose, [](TutorialLayer& layer) {
        const EquipPopup* equipment = EquipPopup::shared();
        pointAndPressShown(layer, equipment != nullptr ? equipment->getCloseButton() : nullptr,
                           "equipment popup close button");
    });
    TutorialLayer::SetActionHandler(kCraftMenuSelectSlot1, [](TutorialLayer& layer) {
        const CellMakingEquip* cell = firstRecipeCell();
        pointAndPressShown(layer, cell != nullptr ? cell->getMainButton() : nullptr, "equipment recipe");
    });
    return true;
}();

}  // namespace
