#pragma once
#include "scene/popup_base.h"

// The HUD's equipment transcendence popup, kept hidden for the whole run. Its candidate lists are
// not built yet: it shows an empty window and never offers a transcendence.
class EquipmentTranscendencePopup : public PopupBase {
public:
    static EquipmentTranscendencePopup* create();

    void initUI() override {}
    bool isVisibleAlarms() const { return false; }

    const char* getTypeName() const override { return "EquipmentTranscendencePopup"; }

protected:
    EquipmentTranscendencePopup() = default;
};
