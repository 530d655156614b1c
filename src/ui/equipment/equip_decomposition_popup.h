#pragma once
#include "scene/popup_base.h"

class InfoEquip;

// The popup that breaks the piece into materials and tickets, made by the operation menu for one
// showing. So far it holds the piece and shows an empty window.
class EquipDecompositionPopup : public PopupBase {
public:
    static constexpr const char* kName = "EquipDecompositionPopup";

    // The piece is borrowed.
    static EquipDecompositionPopup* create(InfoEquip* equip);

    void initUI() override {}

    InfoEquip* getEquip() const { return equip; }

    const char* getTypeName() const override { return "EquipDecompositionPopup"; }

protected:
    EquipDecompositionPopup() = default;

private:
    InfoEquip* equip = nullptr;
};
