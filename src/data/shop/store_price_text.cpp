/*
 * Turns store prices into display text and price texts into numbers.
 */
#include "data/shop/store_price_text.h"

#include <cstdlib>

#include "toolkit/language.h"
#include "data/shop/info_purchase.h"
#include "net/zub_native.h"
#include "toolkit/zub_utils.h"

std::string storePriceText(const InfoPurchase* product, const std::string& platform) {
    if (product == nullptr) return "XXXX";
    if (platform == "aos" && product->getOnlyPrice().find('.') != std::string::npos) {
        // The only-price is parsed and printed again, so "4.9" is shown as "4.90".
        return ZubUtils::format("%s %.2f", product->getPriceCode(), std::strtod(product->getOnlyPrice().c_str(), nullptr));
    }
    return ZubUtils::format("CNY %s", product->getPrice());
}

bool sellsOnAndroidStore() { return ZubNative::GetDeivcePlatform() == "aos"; }

int leadingPriceNumber(const std::string& text) { return ZubUtils::toInt(text); }

int languagePriceNumber(const std::string& key) {
    // The key "0" is already the number, so it skips the language lookup that other keys go
    // through.
    return leadingPriceNumber(key == "0" ? key : Language::Lang(key.c_str()));
}
