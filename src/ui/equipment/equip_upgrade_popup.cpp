/*
 * Records a piece and a page for the upgrade popup, then shows it.
 */
#include "ui/equipment/equip_upgrade_popup.h"

#include <new>

#include "ui/hud_shared_popup.h"

EquipUpgradePopup* EquipUpgradePopup::create() {
    return initSharedPopup(new (std::nothrow) EquipUpgradePopup);
}

EquipUpgradePopup* EquipUpgradePopup::shared() { return hudSharedPopup<EquipUpgradePopup>(); }

void EquipUpgradePopup::showPage(InfoEquip* piece, PAGE shown) {
    // A null piece changes nothing: the former piece and page stay and no showing starts.
    if (!piece) return;
    equip = piece;
    page = shown;
    PopupBase::showPopup();
}
