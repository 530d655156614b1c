/*
 * Holds one chip to inform about, alone or as mounted in a socket, and passes a socket's new value
 * to the caller.
 */
#include "ui/equipment/data_chip_popup.h"

#include <new>

#include "ui/hud_shared_popup.h"

DataChipPopup* DataChipPopup::create() { return initSharedPopup(new (std::nothrow) DataChipPopup); }

DataChipPopup* DataChipPopup::shared() { return hudSharedPopup<DataChipPopup>(); }

void DataChipPopup::showPopup(InfoEquipDataChip* shown, bool shownFlag) {
    chip = shown;
    flag = shownFlag;
    uniqueId = 0;
    socket = 0;
    // A plain showing drops an earlier socket callback, so socketChanged then calls nobody.
    changed = {};
    PopupBase::showPopup();
}

void DataChipPopup::showPopup(InfoEquipDataChip* shown, std::uint32_t shownId, int shownSocket,
                              SocketChanged callback) {
    chip = shown;
    flag = false;
    uniqueId = shownId;
    socket = shownSocket;
    changed = std::move(callback);
    PopupBase::showPopup();
}

void DataChipPopup::socketChanged(int socketValue) {
    // The copy outlives a callback that shows this popup again and so replaces `changed`.
    const SocketChanged callback = changed;
    if (callback) callback(socketValue);
}
