/*
 * Keeps a shop's lines in a vector in the order their keys first arrived; each key appears once,
 * because setShopData overwrites a match before it would append.
 */
#include "data/world/info_npc_shop.h"

#include <algorithm>

namespace {

// The first entry of the key, or null; for the list and for its read-only view.
template <class Entries>
auto* shopEntryOf(Entries& entries, int key) {
    auto it = std::find_if(entries.begin(), entries.end(), [key](const auto& data) { return data.key == key; });
    // Points into the vector itself, so it holds only until the list next grows or is cleared;
    // const when the list is.
    return it != entries.end() ? &*it : nullptr;
}

}  // namespace

void InfoNpcShop::setShopData(int key, int rewardType, int rewardIdx, int count, int priceKind, int value6,
                              int price) {
    const ShopData entry{key, rewardType, rewardIdx, count, priceKind, value6, price};
    if (ShopData* found = shopEntryOf(shopData, key)) {
        *found = entry;
    } else {
        shopData.push_back(entry);
    }
}

void InfoNpcShop::setItemCount(int key, int count) {
    // A count of 0 leaves the entry in the list.
    if (ShopData* found = shopEntryOf(shopData, key)) found->count = count;
}

InfoNpcShop::ShopData InfoNpcShop::getShopData(int key) const {
    if (const ShopData* found = shopEntryOf(shopData, key)) return *found;
    ShopData none;
    // The default key is 0, so without this a miss would look like an entry of key 0.
    none.key = -1;
    return none;
}
