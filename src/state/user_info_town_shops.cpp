#include "data/world/info_npc_shop.h"
#include "state/user_info.h"

namespace {

// The shops whose state the player keeps one of; the integrated shop lives in its town's record.
bool keptTownShop(int shopType) {
    return (shopType >= 1 && shopType <= 4) || (shopType >= 9 && shopType <= 11);
}

}  // namespace

InfoNpcShop* UserInfo::getTownShop(int shopType) {
    if (!keptTownShop(shopType)) return nullptr;
    InfoNpcShop*& shop = townShops[shopType];
    if (shop == nullptr) shop = new InfoNpcShop();
    return shop;
}
