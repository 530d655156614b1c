/*
 * Loads single JSON rows into the purchase and bill code tables and reads the records back through
 * ShopTables. Rows go in through load, whose flag is false for a normal load and true for a
 * refresh. The refresh tests keep a record's pointer across the second load, since a known key
 * must be rewritten in place while an unknown one is appended. Lookups for absent keys are checked
 * too: a null record, or the text "billcode_error" for a bill code.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/shop/info_bill_code.h"
#include "data/shop/info_purchase.h"
#include "data/shop/shop_tables.h"

namespace {

using loader_test::Columns;

// The key is wrapped in quotes to become a JSON string, while the price goes in bare, so "6.5" is
// read as a number.
std::string purchaseRow(const std::string& key, const std::string& price) {
    return loader_test::rowJson({{"aos_purchase_key", "\"" + key + "\""}, {"price", price}}, {});
}

class PurchaseLoaderTest : public loader_kit::TableTest {
protected:
    PurchaseLoaderTest() : TableTest("purchase") {}

    ShopTables& tables = manager.shop();
};

TEST_F(PurchaseLoaderTest, LoaderKit) {
    // The row carries only a key and a price, so the empty store price and "CNY" are what a record
    // has before the store supplies its own.
    loader_kit::checkTable<InfoPurchase>({
        "purchase",
        {{"aos_purchase_key", "\"gem_4500\""}, {"price", "4500"}},
        [](GameManager& m) { return m.shop().GetInfoPurchase("gem_4500"); },
        [](const InfoPurchase& record) {
            EXPECT_EQ(record.getPid(), "gem_4500");
            EXPECT_EQ(record.getPrice(), "4500");
            EXPECT_EQ(record.getOnlyPrice(), "");
            EXPECT_EQ(record.getPriceCode(), "CNY");
        },
    });
}

TEST_F(PurchaseLoaderTest, PriceIsWrittenWithoutDecimals) {
    // The half does not go up: 6.5 gives "6", where adding 0.5 and cutting off would give "7".
    // Just above it, 6.51 does give "7".
    const std::pair<const char*, const char*> cases[] = {{"6.5", "6"}, {"6.51", "7"}, {"0.4", "0"}, {"98", "98"}};
    for (const auto& [price, text] : cases) {
        SCOPED_TRACE(price);
        // Each price gets a key of its own, so the lookup cannot find a record from an earlier
        // case.
        ASSERT_TRUE(load(false, purchaseRow(std::string("key_") + price, price)));
        EXPECT_EQ(tables.GetInfoPurchase(std::string("key_") + price)->getPrice(), text);
    }
}

TEST_F(PurchaseLoaderTest, RefreshRewritesTheProductAndResetsTheStorePrice) {
    ASSERT_TRUE(load(false, purchaseRow("gem_30", "30")));
    // Held across the refresh to prove that the object is reused; code that keeps such a pointer
    // relies on it.
    InfoPurchase* product = tables.GetInfoPurchase("gem_30");
    product->setOnlyPrice("4.99");
    product->setPriceCode("USD");

    ASSERT_TRUE(load(true, purchaseRow("gem_30", "35")));
    ASSERT_TRUE(load(true, purchaseRow("gem_60", "60")));
    EXPECT_EQ(tables.GetInfoPurchase("gem_30"), product);
    EXPECT_EQ(product->getPrice(), "35");
    // The 4.99 and USD set above are gone after the refresh, so store prices have to be set again
    // after one.
    EXPECT_EQ(product->getOnlyPrice(), "");
    EXPECT_EQ(product->getPriceCode(), "CNY");
    // Two, not three: gem_30 was rewritten and only gem_60 was added.
    EXPECT_EQ(tables.GetInfoPurchase().size(), 2u);
    EXPECT_EQ(tables.GetInfoPurchase("gem_90"), nullptr);
}

TEST_F(PurchaseLoaderTest, FullLoadEmptiesTheCatalogue) {
    ASSERT_TRUE(load(false, purchaseRow("gem_30", "30")));
    loader_kit::reset();
    EXPECT_TRUE(tables.GetInfoPurchase().empty());
}

class BillCodeLoaderTest : public loader_kit::TableTest {
protected:
    BillCodeLoaderTest() : TableTest("billcode_watch") {}

    static std::string billRow(int idx, int price, const std::string& code) {
        return loader_test::rowJson({{"package_idx", std::to_string(idx)},
                                     {"price", std::to_string(price)},
                                     {"billcodewatch", "\"" + code + "\""}},
                                    {});
    }

    ShopTables& tables = manager.shop();
};

TEST_F(BillCodeLoaderTest, LoaderKit) {
    loader_kit::checkTable<InfoBillCode>({
        "billcode_watch",
        {{"package_idx", "861001"}, {"price", "30"}, {"billcodewatch", "\"bc_861001\""}},
        [](GameManager& m) { return m.shop().GetInfoBillCode(861001); },
        [](const InfoBillCode& record) {
            EXPECT_EQ(record.getIdx(), 861001);
            EXPECT_EQ(record.getPrice(), 30);
            EXPECT_EQ(record.getBillcodewatch(), "bc_861001");
        },
    });
}

// A package without a code of its own must not be billed under the last package's code.
TEST_F(BillCodeLoaderTest, PackageWithoutCodeHasNone) {
    // Asked before a row is loaded, so the error text does not depend on the table having records.
    EXPECT_EQ(tables.GetBillCode(1), "billcode_error");
    ASSERT_TRUE(load(false, billRow(861001, 30, "bc_1")));
    ASSERT_TRUE(load(false, billRow(861002, 60, "bc_2")));
    EXPECT_EQ(tables.GetBillCode(861002), "bc_2");
    EXPECT_EQ(tables.GetInfoBillCode(861003), nullptr);
    // Asked right after 861002 returned "bc_2": an unknown package must not get the code found
    // last.
    EXPECT_EQ(tables.GetBillCode(861003), "billcode_error");
}

TEST_F(BillCodeLoaderTest, RefreshRewritesKnownPackagesAndAppendsNewOnes) {
    ASSERT_TRUE(load(false, billRow(861001, 30, "bc_1")));
    InfoBillCode* code = tables.GetInfoBillCode(861001);
    ASSERT_TRUE(load(true, billRow(861001, 35, "bc_1b")));
    ASSERT_TRUE(load(true, billRow(861005, 90, "bc_5")));
    EXPECT_EQ(tables.GetInfoBillCode(861001), code);
    EXPECT_EQ(code->getBillcodewatch(), "bc_1b");
    // The refreshed 861001 still counts once; 861005 is the second.
    EXPECT_EQ(tables.billCodeList.size(), 2u);
    EXPECT_EQ(tables.GetBillCode(861005), "bc_5");
}

}  // namespace
