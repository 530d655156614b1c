/*
 * Stores the borrowed piece before the base popup shows; on closing, hides first, then redraws the
 * operation menu.
 */
#include "ui/equipment/equip_transform_list_popup.h"
#include "ui/making/equipment_transcendence_popup.h"

void EquipmentTranscendencePopup::showPopup(InfoEquip* piece) {
    if (!piece) return;
    mainEquip = piece;
    PopupBase::showPopup();
}

void EquipmentTranscendencePopup::hidePopup() {
    PopupBase::hidePopup();
    EquipTransformListPopup::redrawOpenMenu();
}
