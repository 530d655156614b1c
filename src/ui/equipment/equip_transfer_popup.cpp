/*
 * Makes a transfer popup for one piece; a failed setup returns null before the piece is stored.
 */
#include "ui/equipment/equip_transfer_popup.h"

#include <new>

#include "ui/hud_shared_popup.h"

EquipTransferPopup* EquipTransferPopup::create(InfoEquip* equip) {
    EquipTransferPopup* popup = initSharedPopup(new (std::nothrow) EquipTransferPopup);
    if (popup) popup->equip = equip;
    return popup;
}
