#include "data/world/info_npc_shop.h"

#include <algorithm>

void InfoNpcShop::setShopData(int key, int rewardType, int rewardIdx, int count, int priceKind, int value6,
                              int price) {
    const ShopData entry{key, rewardType, rewardIdx, count, priceKind, value6, price};
    auto it = std::find_if(shopData.begin(), shopData.end(), [key](const ShopData& data) { return data.key == key; });
    if (it != shopData.end()) {
        *it = entry;
    } else {
        shopData.push_back(entry);
    }
}

void InfoNpcShop::setItemCount(int key, int count) {
    auto it = std::find_if(shopData.begin(), shopData.end(), [key](const ShopData& data) { return data.key == key; });
    if (it != shopData.end()) it->count = count;
}

InfoNpcShop::ShopData InfoNpcShop::getShopData(int key) const {
    auto it = std::find_if(shopData.begin(), shopData.end(), [key](const ShopData& data) { return data.key == key; });
    if (it != shopData.end()) return *it;
    ShopData none;
    none.key = -1;
    return none;
}
