/*
 * Checks the text shown for a store product and the number read from a price string. The text
 * depends on the platform and the product's own store price; the number comes from the start of a
 * text, looked up by key or given directly.
 */
#include "data/shop/store_price_text.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/language.h"
#include "data/shop/info_purchase.h"

namespace {

struct PriceTextCase {
    std::string platform;
    std::string onlyPrice;
    std::string expected;
};

TEST(StorePriceTextTest, ShowsTheStorePriceByPlatform) {
    const PriceTextCase cases[] = {
        {"aos", "4.99", "USD 4.99"},
        {"aos", "4.5", "USD 4.50"},
        {"aos", "30", "CNY 30"},
        {"aos", "", "CNY 30"},
        // Only the Android store gives a price of its own.
        {"ios", "4.99", "CNY 30"},
        {"web", "4.99", "CNY 30"},
    };
    for (const PriceTextCase& c : cases) {
        SCOPED_TRACE(c.platform + " " + c.onlyPrice);
        auto* product = new InfoPurchase();
        // The second value is the base price behind "CNY 30", the third the store's own price.
        product->setPurchaseData("gem_30", "30", c.onlyPrice, "USD");
        EXPECT_EQ(storePriceText(product, c.platform), c.expected);
        product->release();
    }
    EXPECT_EQ(storePriceText(nullptr, "aos"), "XXXX");
}

TEST(StorePriceTextTest, PriceNumbersAreTheLeadingInteger) {
    Language::SetTextTable(0, {{"price_gem", "120 gems"}, {"price_word", "free"}, {"price_huge", "99999999999"}});
    EXPECT_EQ(languagePriceNumber("0"), 0);
    EXPECT_EQ(languagePriceNumber("price_gem"), 120);
    EXPECT_EQ(languagePriceNumber("price_word"), 0);
    // A number too large for an int stops at the largest int instead of wrapping.
    EXPECT_EQ(languagePriceNumber("price_huge"), 2147483647);
    // A key without text reads "NONETEXT", which is no number.
    EXPECT_EQ(languagePriceNumber("price_missing"), 0);
    // The sign is kept and reading ends at the point, so -15.7 gives -15 without rounding.
    EXPECT_EQ(leadingPriceNumber("-15.7"), -15);
    Language::SetTextTable(0, {});
}

}  // namespace
