#include "ui/equipment/data_chip_popup.h"

#include <new>

#include "ui/hud_shared_popup.h"

DataChipPopup* DataChipPopup::create() {
    auto* popup = new (std::nothrow) DataChipPopup;
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->setName(kName);
    popup->autorelease();
    return popup;
}

DataChipPopup* DataChipPopup::shared() { return hudSharedPopup<DataChipPopup>(); }

void DataChipPopup::showPopup(InfoEquipDataChip* shown, bool shownFlag) {
    chip = shown;
    flag = shownFlag;
    PopupBase::showPopup();
}
