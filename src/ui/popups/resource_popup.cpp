#include "ui/popups/resource_popup.h"

#include <new>

#include "ui/hud_shared_popup.h"

ResourcePopup* ResourcePopup::create() {
    auto* popup = new (std::nothrow) ResourcePopup;
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->setName(kName);
    popup->autorelease();
    return popup;
}

ResourcePopup* ResourcePopup::shared() { return hudSharedPopup<ResourcePopup>(); }

void ResourcePopup::showPopup(const StructReward& shown, CellItem::E_CELLITEMTYPE shownKind, bool note) {
    reward = shown;
    kind = shownKind;
    passNote = note;
    PopupBase::showPopup();
}
