/*
 * Builds the making popups and stores what they are opened on. The create() functions allocate
 * without throwing and pass the result through makingPopupReady(), so a failed allocation or a
 * failed init() both reach the caller as null. Fields and names are set only on a popup that came
 * through.
 */
#include <new>
#include <string>
#include <utility>

#include "ui/making/equipment_transcendence_popup.h"
#include "ui/making/item_grid_popup.h"
#include "ui/making/lack_of_material_list_popup.h"
#include "ui/making/making_material_popup.h"
#include "ui/making/new_equip_making_popup.h"

namespace {

// Hands a built popup to the autorelease pool, or frees one whose base would not initialise.
template <class Popup>
Popup* makingPopupReady(Popup* popup) {
    if (popup == nullptr) return nullptr;
    if (!popup->init()) {
        // A plain delete fits only here, before autorelease(): the pool would release a popup it
        // already held a second time.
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

void MakingMaterialPopup::showPopup(int item) {
    // The base shows first, so code it runs still reads the item of the previous opening, or 0 on
    // the first.
    PopupBase::showPopup();
    itemIdx = item;
}

LackOfMaterialListPopup* LackOfMaterialListPopup::create() {
    auto* popup = makingPopupReady(new (std::nothrow) LackOfMaterialListPopup);
    if (popup != nullptr) popup->setName("LackOfMaterialListPopup");
    return popup;
}

void LackOfMaterialListPopup::showPopup(const std::string& title, bool coreMissing, bool partsMissing,
                                        bool goldMissing, InfoMaking* recipe, InfoEquip* product,
                                        std::function<void()> then) {
    // hasAction must be read from `then` before the move below, which leaves `then` in an
    // unspecified state.
    shown = {title, coreMissing, partsMissing, goldMissing, recipe, product, static_cast<bool>(then)};
    action = std::move(then);
    PopupBase::showPopup();
}

ItemGridPopup* ItemGridPopup::create(POPUP_TYPE type) {
    auto* popup = makingPopupReady(new (std::nothrow) ItemGridPopup);
    if (popup == nullptr) return nullptr;
    popup->popupType = type;
    popup->setName("ItemGridPopup");
    return popup;
}

NewEquipMakingPopup* NewEquipMakingPopup::create(InfoMaking* recipe, InfoEquip* product) {
    auto* popup = makingPopupReady(new (std::nothrow) NewEquipMakingPopup);
    if (popup == nullptr) return nullptr;
    // Set after init() has run, so anything init() calls still sees a null recipe and product.
    popup->recipe = recipe;
    popup->product = product;
    popup->setName("NewEquipMakingPopup");
    return popup;
}
