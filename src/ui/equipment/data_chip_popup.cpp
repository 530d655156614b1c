#include "ui/equipment/data_chip_popup.h"

#include <new>

#include "ui/hud_shared_popup.h"

DataChipPopup* DataChipPopup::create() { return initSharedPopup(new (std::nothrow) DataChipPopup); }

DataChipPopup* DataChipPopup::shared() { return hudSharedPopup<DataChipPopup>(); }

void DataChipPopup::showPopup(InfoEquipDataChip* shown, bool shownFlag) {
    chip = shown;
    flag = shownFlag;
    PopupBase::showPopup();
}
