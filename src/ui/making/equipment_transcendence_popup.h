#pragma once
#include "scene/popup_base.h"

class InfoEquip;

// The HUD's equipment transcendence popup, kept hidden for the whole run. Its candidate lists are
// not built yet: it shows an empty window and never offers a transcendence.
class EquipmentTranscendencePopup : public PopupBase {
public:
    static EquipmentTranscendencePopup* create();

    void initUI() override {}
    bool isVisibleAlarms() const { return false; }

    // --- Opened on one piece by the equipment screens ---
    // Shows the popup with the piece (borrowed) as its main equipment.
    void showPopup(InfoEquip* piece);
    using PopupBase::showPopup;
    // Also redraws the rows of an open equipment operation menu.
    void hidePopup() override;
    InfoEquip* getMainEquip() const { return mainEquip; }

    const char* getTypeName() const override { return "EquipmentTranscendencePopup"; }

protected:
    EquipmentTranscendencePopup() = default;

private:
    InfoEquip* mainEquip = nullptr;
};
