#pragma once
#include <vector>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellCostumeShop;

// The costume package of one package group: a card per package whose first reward is a costume,
// priced as the package, under the group's banner. The package shop's costume rows and the hero
// screen's costume cell open it; the HUD's popup list removes it when it closes.
class PremiumCostumePopup : public PopupBase {
public:
    // Null when it cannot be made.
    static PremiumCostumePopup* create(int costumeList);

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    // The cards with their packages' prices.
    void drawUI();

    int getCostumeList() const { return costumeList; }
    const std::vector<CellCostumeShop*>& getCells() const { return cells; }
    platform::Sprite* getBanner() const { return banner; }

    const char* getTypeName() const override { return "PremiumCostumePopup"; }
    ~PremiumCostumePopup() override;

protected:
    explicit PremiumCostumePopup(int list) : costumeList(list) {}

private:
    int costumeList = 0;
    std::vector<CellCostumeShop*> cells;
    platform::Sprite* banner = nullptr;
};
