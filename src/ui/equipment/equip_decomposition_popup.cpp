/*
 * Makes a decomposition popup for one piece, which is stored only after the shared setup has
 * succeeded.
 */
#include "ui/equipment/equip_decomposition_popup.h"

#include <new>

#include "ui/hud_shared_popup.h"

EquipDecompositionPopup* EquipDecompositionPopup::create(InfoEquip* equip) {
    EquipDecompositionPopup* popup = initSharedPopup(new (std::nothrow) EquipDecompositionPopup);
    if (popup) popup->equip = equip;
    return popup;
}
