#pragma once
#include "scene/popup_base.h"

// The town's shopping street, every shop of the town in one window. So far it counts its redraws
// and each visit toward the daily quests.
class TownMultiShopPopup : public PopupBase {
public:
    static TownMultiShopPopup* create();

    void showPopup() override;
    void drawInfo() { ++infoDraws; }
    int getInfoDraws() const { return infoDraws; }

    void initUI() override {}
    const char* getTypeName() const override { return "TownMultiShopPopup"; }

protected:
    TownMultiShopPopup() = default;

private:
    int infoDraws = 0;
};
