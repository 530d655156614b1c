/*
 * Makes an operation menu for one piece; during the shared setup its piece is still null.
 */
#include "ui/equipment/equip_transform_list_popup.h"

#include <new>

#include "ui/hud_shared_popup.h"

EquipTransformListPopup* EquipTransformListPopup::create(InfoEquip* equip) {
    EquipTransformListPopup* popup = initSharedPopup(new (std::nothrow) EquipTransformListPopup);
    if (popup) popup->equip = equip;
    return popup;
}
