#pragma once
#include <functional>
#include <vector>

#include "scene/popup_base.h"
#include "ui/making/item_grid_popup.h"

// The town's integrated shop: its tabs of shops behind content locks. So far it keeps the category
// it was asked to switch to.
class TownIntergrateShopPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownIntergrateShopPopup";

    static TownIntergrateShopPopup* create();

    // Tab 0, 1 or 2, each behind its content lock (a closed one toasts and keeps the tab).
    void selectCategory(int category);
    int getCategory() const { return category; }
    // Shows the goods picked in the material grid as a basket; its confirm runs `confirmed`.
    // Null without the HUD.
    static ItemGridPopup* openBasket(std::vector<ItemGridPopup::BasketEntry> goods, std::function<void()> confirmed);

    void initUI() override {}
    const char* getTypeName() const override { return "TownIntergrateShopPopup"; }

protected:
    TownIntergrateShopPopup() = default;

private:
    int category = 0;
};
