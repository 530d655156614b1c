#include <new>
#include <string>
#include <utility>

#include "data/equipment/info_item.h"
#include "data/records/info_equip.h"
#include "features/crafting/equipment_transcendence_popup.h"
#include "features/crafting/item_grid_popup.h"
#include "features/crafting/making_material_popup.h"

namespace {

// Hands a built popup to the autorelease pool, or frees one whose base would not initialise.
template <class Popup>
Popup* makingPopupReady(Popup* popup) {
    if (popup == nullptr) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

}  // namespace

EquipmentTranscendencePopup* EquipmentTranscendencePopup::create() {
    return makingPopupReady(new (std::nothrow) EquipmentTranscendencePopup);
}

MakingMaterialPopup* MakingMaterialPopup::create() {
    return makingPopupReady(new (std::nothrow) MakingMaterialPopup);
}

// The type is stored after the base's init, and the layout waits for the first show.
ItemGridPopup* ItemGridPopup::create(POPUP_TYPE type) {
    auto* popup = makingPopupReady(new (std::nothrow) ItemGridPopup);
    if (popup == nullptr) return nullptr;
    popup->popupType = type;
    popup->setName(kName);
    return popup;
}
