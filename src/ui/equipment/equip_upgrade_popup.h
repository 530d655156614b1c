#pragma once
#include "scene/popup_base.h"

class InfoEquip;

// The upgrade popup of one piece, on its reinforce, rare or option page; the HUD keeps one. So far
// it holds the page and the piece it was asked to show.
class EquipUpgradePopup : public PopupBase {
public:
    static constexpr const char* kName = "EquipUpgradePopup";

    enum PAGE : int { PAGE_NONE = 0, PAGE_REINFORCE = 1, PAGE_RARE = 2, PAGE_OPTION = 3 };

    static EquipUpgradePopup* create();
    // The HUD's instance, or null outside the main scene.
    static EquipUpgradePopup* shared();

    void initUI() override {}
    // The piece is borrowed.
    void showReinforcePopup(InfoEquip* piece) { showPage(piece, PAGE_REINFORCE); }
    void showRarePopup(InfoEquip* piece) { showPage(piece, PAGE_RARE); }
    void showOptionPopup(InfoEquip* piece) { showPage(piece, PAGE_OPTION); }
    // Redraws the shown page from the piece.
    void redrawUI() {}

    InfoEquip* getEquip() const { return equip; }
    PAGE getPage() const { return page; }

    const char* getTypeName() const override { return "EquipUpgradePopup"; }

protected:
    EquipUpgradePopup() = default;

private:
    void showPage(InfoEquip* piece, PAGE shown);

    InfoEquip* equip = nullptr;
    PAGE page = PAGE_NONE;
};
