#pragma once
#include "features/crafting/making_material_select_popup.h"

// How many of a shop product to buy with item 401: the count is limited by the items held and
// by what is left of the product's limited stock.
class TradeItemForShopPopup : public MakingMaterialSelectPopup {
public:
    static constexpr int kTradeItem = 401;

    TradeItemForShopPopup() = default;

    void showPopup(unsigned shopIdx, ResultCallback callback);
    void drawInfo() override;
    void createMaterialCells() override;

    const char* getTypeName() const override { return "TradeItemForShopPopup"; }
};
