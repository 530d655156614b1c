/*
 * Fills the count popup for one shop product paid for in the trade item and works out how many can
 * be bought. showPopup stores the product index that drawInfo reads, and drawInfo sets the cost
 * and owned count before it starts the slider at the highest count allowed. A product that is
 * missing or has another price type closes the popup again.
 */
#include "features/crafting/trade_item_for_shop_popup.h"

#include <algorithm>

#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"

namespace {

// Only products priced in the trade item can be bought here.
constexpr int kTradePriceType = 3;

}  // namespace

void TradeItemForShopPopup::showPopup(unsigned shopIdx, ResultCallback callback) {
    PopupBase::showPopup();
    // Must be set before drawInfo, which looks the product up by it.
    subject = shopIdx;
    resetSelection();
    resultCallback = std::move(callback);
    drawInfo();
}

void TradeItemForShopPopup::createMaterialCells() {
    // The shown product is a fixed reward, not something to tap.
    buildMaterialCells(CellItem::CELLITEM_REWARD, nullptr);
}

void TradeItemForShopPopup::drawInfo() {
    if (materialCells[0] == nullptr) createMaterialCells();
    const InfoShop* product = GameManager::getInstance().shop().GetShopInfo(static_cast<int>(subject));
    if (product == nullptr || product->getPriceType() != kTradePriceType) {
        hidePopup();
        return;
    }
    selectedMaterial = kTradeItem;
    countMultiplier = product->getRewardCount(1);
    showSingleCell(product->getRewardType(1), product->getRewardIdx(1), product->getRewardCount(1), true);
    setCellText(materialCells[0], "NAME",
                GameManager::GetRewardName(product->getRewardType(1), product->getRewardIdx(1)));
    setCellText(materialCells[0], "COUNT",
                Language::Lang("common_2177") + " " + ZubUtils::format(Language::Lang("common_125").c_str(), 0));
    showMaterial(kTradeItem);
    ownedCount = static_cast<int>(std::min<std::uint32_t>(UserInfo::getInstance().getItemCount(kTradeItem), 0x7fffffff));
    costPerStep = truncatedInt(product->getPrice());
    // Whole purchases only: 1000 held at a price of 300 gives 3. A price or holding of 0 gives 0
    // and avoids dividing by zero. A sell count of 0 means no stock limit; otherwise 5 for sale
    // with 3 bought lowers that 3 to 2.
    int max = ownedCount > 0 && costPerStep > 0 ? ownedCount / costPerStep : 0;
    // Nothing left of a limited product allows nothing, not a negative count.
    if (product->getSellCount() != 0) max = std::min(max, std::max(product->getSellCount() - product->getBuyCount(), 0));
    restartSlider(max);
}
