/*
 * Fills the slots of one shop column by column, then settles how they are paid for. Writing a
 * slot's type appends the slot when it is the next free one, so the type has to come before the
 * slot's other columns, which otherwise change nothing. The price step runs last, because it
 * overwrites the price type of every slot.
 */
#include "data/world/info_npc_shop_list.h"

#include <cstddef>

#include "data/world/world_tables.h"

namespace {

constexpr int kShopListCurrencyPrice = 1;

}  // namespace

void InfoNpcShopList::setDataList(int index, int rewardType, int rewardIdx, int count, int priceIdx,
                                  int priceType, int price, float per) {
    if (index < 0 || index > static_cast<int>(items.size())) return;
    if (index == static_cast<int>(items.size())) items.emplace_back();
    items[static_cast<std::size_t>(index)] = {rewardType, rewardIdx, count, priceIdx, priceType, price, per};
}

// Null for a number outside 1 to the slot count. Use the pointer at once: appending a slot may
// move the vector's storage.
InfoNpcShopList::ShopListItem* InfoNpcShopList::slot(int n) {
    return n >= 1 && n <= static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(n - 1)] : nullptr;
}

void InfoNpcShopList::setSlotType(int n, int type) {
    // With two slots open, n = 3 appends the third, while n = 4 finds no slot and is dropped.
    if (n == static_cast<int>(items.size()) + 1) items.emplace_back();
    if (ShopListItem* item = slot(n)) item->rewardType = type;
}

void InfoNpcShopList::setSlotIdx(int n, int index) {
    if (ShopListItem* item = slot(n)) item->rewardIdx = index;
}

void InfoNpcShopList::setSlotCount(int n, int count) {
    if (ShopListItem* item = slot(n)) item->count = count;
}

void InfoNpcShopList::setSlotPriceIdx(int n, int index) {
    if (ShopListItem* item = slot(n)) item->priceIdx = index;
}

void InfoNpcShopList::setSlotPrice(int n, int price) {
    if (ShopListItem* item = slot(n)) item->price = price;
}

void InfoNpcShopList::setSlotPer(int n, float per) {
    if (ShopListItem* item = slot(n)) item->per = per;
}

void InfoNpcShopList::settlePrices(bool totalShop) {
    for (ShopListItem& item : items) {
        if (totalShop) {
            item.priceType = WorldTables::GetTownShopPriceType(shopType);
            item.priceIdx = WorldTables::GetTownShopPriceIndex(shopType);
        } else {
            item.priceType = kShopListCurrencyPrice;
        }
    }
}
