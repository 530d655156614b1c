#include "data/mail/info_gift.h"
#include "data/world/info_npc_shop.h"
#include "state/user_info.h"

namespace {

// The event shop lists are kept beside the town shops, under keys no shop type takes, so the
// player state releases them with the shops.
constexpr int kEventShopListKey = -1;

}  // namespace

InfoNpcShop* UserInfo::getEventShopList(int list) {
    if (list != 0 && list != 1) return nullptr;
    InfoNpcShop*& shop = townShops[kEventShopListKey - list];
    if (shop == nullptr) shop = new InfoNpcShop();
    return shop;
}

void UserInfo::clearNewGiftList() { newGifts.clear(); }
