#pragma once
#include "scene/popup_base.h"

// The guild shop, paid in guild coins. So far it only counts its redraws.
class TownGuildShopPopup : public PopupBase {
public:
    static TownGuildShopPopup* create();

    void drawInfo() { ++infoDraws; }
    int getInfoDraws() const { return infoDraws; }

    void initUI() override {}
    const char* getTypeName() const override { return "TownGuildShopPopup"; }

protected:
    TownGuildShopPopup() = default;

private:
    int infoDraws = 0;
};
