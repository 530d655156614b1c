#pragma once
#include "scene/popup_base.h"

class InfoEquip;

// The popup that moves the reinforce level of the piece onto a lower piece of the same grade and main type, made by the operation menu for one
// showing. So far it holds the piece and shows an empty window.
class EquipTransferPopup : public PopupBase {
public:
    static constexpr const char* kName = "EquipTransferPopup";

    // The piece is borrowed.
    static EquipTransferPopup* create(InfoEquip* equip);

    void initUI() override {}

    InfoEquip* getEquip() const { return equip; }

    const char* getTypeName() const override { return "EquipTransferPopup"; }

protected:
    EquipTransferPopup() = default;

private:
    InfoEquip* equip = nullptr;
};
