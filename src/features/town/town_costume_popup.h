#pragma once
#include "scene/popup_base.h"

// The costume shop. So far it only counts its redraws.
class TownCostumePopup : public PopupBase {
public:
    static TownCostumePopup* create();

    void drawInfo() { ++infoDraws; }
    int getInfoDraws() const { return infoDraws; }

    void initUI() override {}
    const char* getTypeName() const override { return "TownCostumePopup"; }

protected:
    TownCostumePopup() = default;

private:
    int infoDraws = 0;
};
