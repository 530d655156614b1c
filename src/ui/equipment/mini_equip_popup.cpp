/*
 * Shows one piece and holds a counted reference to it until another showing or the destructor
 * releases it.
 */
#include "ui/equipment/mini_equip_popup.h"

#include <new>

#include "data/records/info_equip.h"

MiniEquipPopup* MiniEquipPopup::create() {
    auto* popup = new (std::nothrow) MiniEquipPopup;
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

MiniEquipPopup::~MiniEquipPopup() {
    if (equip) equip->release();
}

void MiniEquipPopup::showPopup(InfoEquip* shown, InfoUnit* shownWearer, VIEW_TYPE shownView) {
    // Retained before the old piece is released, so showing the same piece again cannot free it in
    // between.
    if (shown) shown->retain();
    if (equip) equip->release();
    equip = shown;
    wearer = shownWearer;
    view = shownView;
    PopupBase::showPopup();
}
