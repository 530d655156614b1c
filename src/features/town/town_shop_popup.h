#pragma once
#include "scene/popup_base.h"

// An NPC's shop in the town: its lines and the refresh. So far it only counts its redraws.
class TownShopPopup : public PopupBase {
public:
    static TownShopPopup* create();

    // keepScroll: the list stays where the player scrolled it.
    void drawInfo(bool /*keepScroll*/) { ++infoDraws; }
    int getInfoDraws() const { return infoDraws; }

    void initUI() override {}
    const char* getTypeName() const override { return "TownShopPopup"; }

protected:
    TownShopPopup() = default;

private:
    int infoDraws = 0;
};
