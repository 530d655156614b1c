/*
 * Stores what a caller asks for before the base class shows the list, then answers through the
 * stored callback. Every showing replaces the whole previous request, callback included.
 */
#include "ui/equipment/data_chip_list_popup.h"

#include <new>

#include "ui/hud_shared_popup.h"

DataChipListPopup* DataChipListPopup::create() {
    return initSharedPopup(new (std::nothrow) DataChipListPopup);
}

DataChipListPopup* DataChipListPopup::shared() { return hudSharedPopup<DataChipListPopup>(); }

void DataChipListPopup::showPopup(int shownType, std::uint32_t shownId, int shownSocket, int shownKind,
                                  int shownValue, Chosen callback) {
    selectType = shownType;
    uniqueId = shownId;
    socket = shownSocket;
    kind = shownKind;
    socketValue = shownValue;
    chosen = std::move(callback);
    PopupBase::showPopup();
}

void DataChipListPopup::choose(int chipIdx) {
    // A copy: the callback may show the list again and replace its own callback.
    const Chosen callback = chosen;
    // The list hides before the callback runs, so a showing started by the callback is not closed
    // again.
    hidePopup();
    if (callback) callback(chipIdx);
}
