#pragma once
#include "scene/popup_base.h"

class InfoEquip;

// The operation menu of one piece (reinforce, rare upgrade, re-roll, transcendence,
// decomposition, transfer), made for one showing. So far it holds the piece it was made for.
class EquipTransformListPopup : public PopupBase {
public:
    static constexpr const char* kName = "EquipTransformListPopup";

    // The piece is borrowed.
    static EquipTransformListPopup* create(InfoEquip* equip);

    void initUI() override {}
    // Redraws the rows' enable marks; the transcendence popup calls it when it hides.
    void drawButtons() {}

    InfoEquip* getEquip() const { return equip; }

    const char* getTypeName() const override { return "EquipTransformListPopup"; }

protected:
    EquipTransformListPopup() = default;

private:
    InfoEquip* equip = nullptr;
};
