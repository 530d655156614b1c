#include "data/shop/info_week_package.h"

#include <algorithm>

#include "data/game_manager.h"
#include "toolkit/language.h"
#include "data/shop/shop_tables.h"
#include "data/shop/store_price_text.h"
#include "net/zub_native.h"

void InfoWeekPackage::setPrice(float aos, float other) {
    price = sellsOnAndroidStore() ? aos : other;
}

void InfoWeekPackage::settle() {
    setPrice(static_cast<float>(languagePriceNumber(priceAos)), priceIos);
    itemSlotCount = 0;
    for (int n = 1; n <= kSlots; ++n) {
        if (itemType.get(n) != 0 && itemIdx.get(n) != 0) ++itemSlotCount;
    }
}

std::string InfoWeekPackage::getName() const { return Language::Lang(packageTitle.c_str()); }

std::string InfoWeekPackage::getPriceText() const {
    return storePriceText(GameManager::getInstance().shop().GetInfoPurchase(productId.get()),
                          ZubNative::GetDeivcePlatform());
}

int InfoWeekPackage::getAvailableRewardCount() const {
    return static_cast<int>(std::count_if(itemType.all().begin(), itemType.all().end(), [](int type) { return type != 0; }));
}

int InfoWeekPackage::getEmptyCount() const {
    return static_cast<int>(std::count(itemType.all().begin(), itemType.all().end(), kChoiceSlot));
}
