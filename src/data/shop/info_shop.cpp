#include "data/shop/info_shop.h"

#include "data/game_manager.h"
#include "data/shop/shop_tables.h"
#include "data/shop/store_price_text.h"
#include "net/zub_native.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

bool isAdvertGood(int idx) {
    switch (idx) {
        case 4001:
        case 4003:
        case 4011:
        case 4013:
        case 4020:
        case 4021:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string InfoShop::getName() const { return Language::Lang(nameKey.c_str()); }

std::string InfoShop::getDesc() const { return Language::Lang(descKey.c_str()); }

void InfoShop::settlePrice() {
    price = static_cast<float>(priceType < 3 ? languagePriceNumber(priceSource) : leadingPriceNumber(priceSource));
}

std::string InfoShop::getPriceText() const {
    const ShopTables& shop = GameManager::getInstance().shop();
    switch (priceType) {
        case 0: {
            const std::string platform = ZubNative::GetDeivcePlatform();
            if (platform != "aos" && platform != "ios") return "null";
            return storePriceText(shop.GetInfoPurchase(productId.get()), platform);
        }
        case 1:
            return ZubUtils::format("%.0f", price);
        case 2: {
            const double remaining = shop.GetCoolTime(getAdResourceTimeType());
            if (remaining >= 1) return ZubUtils::convertNumberToTime(remaining, ZubUtils::FORM_MM_SS);
            const InfoShop* pass = shop.GetShopInfo(4003);
            return Language::Lang(pass != nullptr && pass->getDay() >= 1 ? "common_2367" : "common_391");
        }
        case 3:
            return ZubUtils::format("%d", truncatedInt(price));
        default:
            return "null";
    }
}

int InfoShop::getShopType() const {
    if (isAdvertGood(idx)) return 4;
    if (idx >= 4001 && idx <= 4998) return 5;
    if (idx >= 5000 && idx <= 5999) return 4;
    return idx / 1000;
}

int InfoShop::getAdResourceTimeType() const {
    if (isAdvertGood(idx)) return 25;
    if (idx == 5000) return 11;
    if (idx == 5008) return 23;
    if (idx >= 1000 && idx <= 1999 && priceType == 2) return 26;
    return 25;
}
