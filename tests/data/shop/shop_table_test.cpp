/*
 * Turns rows of the "shop" table into records and checks what the records and their table answer
 * afterwards. A column list is rendered as JSON, sent through the loader, and the stored record is
 * read back by its index; a load with the update flag set works as a refresh over what is already
 * there. Price texts also depend on state outside the row, namely the text table, the store
 * products and the cool-time callback. The fixture therefore installs its texts before a test and
 * removes texts and callback after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "toolkit/language.h"
#include "data/loader_kit.h"
#include "data/shop/info_purchase.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"

namespace {

using loader_test::Columns;

// Values are raw JSON text, so strings carry their own quotes and a bare null stands for a JSON
// null. The order matters: the withdrawn goods test takes the first eight entries, idx through
// gash, as a row that ends at the flag.
Columns shopColumns(int idx) {
    return {
        {"idx", std::to_string(idx)},
        {"name", "\"shop_name_1\""},
        {"desc", "\"shop_desc_1\""},
        {"first_multiply", "2"},
        {"pricetype", "3"},
        {"sell_count", "5"},
        {"per", "7"},
        {"gash", "0"},
        {"reward_type1", "11"},
        {"reward_idx1", "12"},
        {"count1", "13"},
        {"reward_type2", "21"},
        {"reward_idx2", "22"},
        {"count2", "23"},
        {"billcode_aos", "\"gem_aos\""},
        {"billcode_ios", "\"gem_ios\""},
        {"price_aos", "\"300\""},
    };
}

// Entries in changes replace the columns of the same name, so a test states just what differs from
// the accepted row.
std::string shopRow(int idx, const Columns& changes = {}) { return loader_test::rowJson(shopColumns(idx), changes); }

class ShopLoaderTest : public loader_kit::TableTest {
protected:
    ShopLoaderTest() : TableTest("shop") {}

    void SetUp() override {
        TableTest::SetUp();
        Language::SetTextTable(0, {{"price_gem", "120 gems"},
                                   {"price_word", "free"},
                                   {"common_2367", "Pass active"},
                                   {"common_391", "Watch"}});
    }
    void TearDown() override {
        // The callback set by a test may hold references to that test's local variables, so it
        // must be dropped before a later call could reach them.
        tables.SetCoolTime(nullptr);
        Language::SetTextTable(0, {});
        TableTest::TearDown();
    }

    // Loads one row as a non-update load and hands back the stored record. EXPECT does not stop
    // the test, so a rejected row is reported with the loader's message and the pointer may then
    // be null.
    InfoShop* good(int idx, const Columns& changes = {}) {
        EXPECT_TRUE(load(false, shopRow(idx, changes))) << manager.getLoadErrorMessage();
        return tables.GetShopInfo(idx);
    }

    ShopTables& tables = manager.shop();
};

TEST_F(ShopLoaderTest, LoaderKit) {
    loader_kit::checkTable<InfoShop>({
        "shop",
        shopColumns(1001),
        [](GameManager& m) { return m.shop().GetShopInfo(1001); },
        [](const InfoShop& record) {
            EXPECT_EQ(record.getIdx(), 1001);
            EXPECT_EQ(record.getNameKey(), "shop_name_1");
            EXPECT_EQ(record.getDescKey(), "shop_desc_1");
            EXPECT_EQ(record.getFirstMultiply(), 2);
            EXPECT_EQ(record.getPriceType(), 3);
            EXPECT_EQ(record.getSellCount(), 5);
            EXPECT_EQ(record.getPer(), 7);
            EXPECT_EQ(record.getGash(), 0);
            // Reward slots count from 1. The six values all differ, so a column read into the
            // wrong slot or field shows up.
            EXPECT_EQ((std::vector<int>{record.getRewardType(1), record.getRewardIdx(1), record.getRewardCount(1),
                                        record.getRewardType(2), record.getRewardIdx(2), record.getRewardCount(2)}),
                      (std::vector<int>{11, 12, 13, 21, 22, 23}));
            // The host runs as "aos".
            EXPECT_EQ(record.getProductId(), "gem_aos");
            EXPECT_EQ(record.getPrice(), 300.0f);
        },
        loader_kit::Rules().nullable({"billcode_aos", "billcode_ios"}),
    });
}

TEST_F(ShopLoaderTest, WithdrawnGoodsNeedNoColumnsAfterTheFlag) {
    const Columns all = shopColumns(4001);
    // Eight entries end with gash, so no reward, bill code or price column is present.
    const Columns head(all.begin(), all.begin() + 8);
    for (const char* gash : {"1", "3"}) {
        SCOPED_TRACE(gash);
        // With gash 1 or 3 the short row is accepted, yet no record is filed for it.
        EXPECT_TRUE(load(false, loader_test::rowJson(head, {{"gash", gash}})));
        EXPECT_EQ(tables.GetShopVecInfo().size(), 0u);
    }
    // With gash 0 or 2 reading goes on past the flag and stops at the first reward column, which
    // is missing.
    expectRejected({{loader_test::rowJson(head, {{"gash", "0"}}), "[reward_type1] is Not Found, version 9300"},
                    {loader_test::rowJson(head, {{"gash", "2"}}), "[reward_type1] is Not Found, version 9300"}});
    EXPECT_EQ(tables.GetShopVecInfo().size(), 0u);
}

// The two contents are read content by content, so the first missing column named is content 1's.
TEST_F(ShopLoaderTest, ContentsAreReadContentByContent) {
    // Content 1 lacks its count and content 2 its type. Reading type, idx and count of content 1
    // first meets count1; reading both types first would have named reward_type2 instead.
    Columns row = shopColumns(1);
    std::erase_if(row, [](const auto& column) { return column.first == "reward_type2" || column.first == "count1"; });
    expectRejected({{loader_test::rowJson(row, {}), "[count1] is Not Found, version 9300"}});
    EXPECT_EQ(tables.GetShopVecInfo().size(), 0u);
}

TEST_F(ShopLoaderTest, PriceComesFromThePriceColumnByPriceType) {
    struct PriceCase {
        int priceType;
        const char* priceAos;
        float price;
    };
    // Types 0 and 1 take the column as a text key: price_gem reads "120 gems" and gives 120,
    // price_word reads "free" and gives 0. Types 3 and 4 parse the column itself, so "45abc" gives
    // 45 and the key price_gem, which has no leading digits, gives 0.
    const PriceCase cases[] = {
        {1, "\"0\"", 0.0f},           {1, "\"price_gem\"", 120.0f}, {1, "\"price_word\"", 0.0f},
        {0, "\"price_gem\"", 120.0f}, {3, "\"300\"", 300.0f},       {3, "\"price_gem\"", 0.0f},
        {4, "\"45abc\"", 45.0f},
    };
    int idx = 1;
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.priceAos);
        // The index moves on with each case, so every price comes from a newly made record and not
        // from one loaded earlier.
        const InfoShop* record = good(idx++, {{"pricetype", std::to_string(c.priceType)}, {"price_aos", c.priceAos}});
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getPrice(), c.price);
    }
}

TEST_F(ShopLoaderTest, CategoriesAndAdvertTimersFollowTheIndex) {
    struct IndexCase {
        int idx;
        int priceType;
        int shopType;
        int adTime;
    };
    // Index 4004 falls in category 5 while its neighbours 4003 and 4011 stay in 4, as does 5001.
    // The timer kind needs price type 2 as well as the index: 1500 gives 26 with type 2 but 25
    // with type 1, and 5000 and 5008 give 11 and 23.
    const IndexCase cases[] = {
        {4011, 2, 4, 25}, {4004, 0, 5, 25}, {4999, 0, 4, 25}, {5001, 1, 4, 25}, {3010, 1, 3, 25},
        {999, 1, 0, 25},  {1500, 2, 1, 26}, {1500, 1, 1, 25}, {5000, 2, 4, 11}, {5008, 2, 4, 23},
        {4003, 2, 4, 25}, {4000, 2, 4, 25},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.idx);
        // No row is loaded: both answers are worked out from the index and price type set here.
        InfoShop record;
        record.setIdx(c.idx);
        record.setPriceType(c.priceType);
        EXPECT_EQ(record.getShopType(), c.shopType);
        EXPECT_EQ(record.getAdResourceTimeType(), c.adTime);
    }
}

TEST_F(ShopLoaderTest, PriceTextByPriceType) {
    auto* product = new InfoPurchase();
    product->setPurchaseData("gem_aos", "30", "4.99", "USD");
    // The list takes the product over, so the test does not release it; the pointer is kept to
    // change the price further down.
    tables.purchaseList.adopt(product);

    EXPECT_EQ(good(1, {{"pricetype", "3"}, {"price_aos", "\"300\""}})->getPriceText(), "300");
    // Price type 4 shows the literal word null, although the row has a price of 300.
    EXPECT_EQ(good(2, {{"pricetype", "4"}})->getPriceText(), "null");
    EXPECT_EQ(good(3, {{"pricetype", "1"}, {"price_aos", "\"price_gem\""}})->getPriceText(), "120");
    // The row's bill code gem_aos finds the product adopted above, and its store price is shown.
    // Without a bill code, as in the next row, no product is found and the text is XXXX.
    EXPECT_EQ(good(4, {{"pricetype", "0"}})->getPriceText(), "USD 4.99");
    EXPECT_EQ(good(5, {{"pricetype", "0"}, {"billcode_aos", "null"}})->getPriceText(), "XXXX");
    product->setOnlyPrice("30");
    // Record 4 was loaded before the price changed, so the text must be built at each call and not
    // kept from the load.
    EXPECT_EQ(tables.GetShopInfo(4)->getPriceText(), "CNY 30");
}

TEST_F(ShopLoaderTest, AdvertPriceTextShowsTheCoolTimeOrTheAdvertText) {
    InfoShop* advert = good(4011, {{"pricetype", "2"}});
    int askedKind = 0;
    double remaining = 75;
    // Both locals are captured by reference: the test steers the timer through remaining and reads
    // back which kind was asked for.
    tables.SetCoolTime([&](int kind) {
        askedKind = kind;
        return remaining;
    });
    // 75 seconds are shown as one minute and fifteen seconds.
    EXPECT_EQ(advert->getPriceText(), "01:15");
    EXPECT_EQ(askedKind, 25);

    // 0 has run out; -2 is no timer of that kind.
    for (double none : {0.0, -2.0}) {
        remaining = none;
        EXPECT_EQ(advert->getPriceText(), "Watch");
    }
    InfoShop* pass = good(4003, {{"pricetype", "2"}});
    // Having the 4003 record in the table is not enough; the text changes once that record has a
    // day left.
    EXPECT_EQ(advert->getPriceText(), "Watch");
    pass->setDay(1);
    // The day set on 4003 changes the text of 4011 too, so an advert's text depends on another
    // record in the table.
    EXPECT_EQ(advert->getPriceText(), "Pass active");
    EXPECT_EQ(pass->getPriceText(), "Pass active");
}

TEST_F(ShopLoaderTest, RefreshKeepsTheMonthlyCardValues) {
    InfoShop* card = good(4004, {{"pricetype", "0"}});
    card->setDay(12);
    card->setReceivedDays(3);
    card->setReceivedToday(true);
    card->setPickedReward(501);

    // The refresh writes the row's columns into the existing record, so the card pointer stays
    // valid. The day count, received flag and picked reward have no column in the row and must
    // survive.
    ASSERT_TRUE(load(true, shopRow(4004, {{"sell_count", "9"}})));
    // An index not seen before is added at the end, even during a refresh.
    ASSERT_TRUE(load(true, shopRow(4005)));
    EXPECT_EQ(tables.GetShopInfo(4004), card);
    EXPECT_EQ(card->getSellCount(), 9);
    EXPECT_EQ(card->getDay(), 12);
    EXPECT_EQ(card->getReceivedDays(), 3);
    EXPECT_TRUE(card->getReceivedToday());
    EXPECT_EQ(card->getPickedReward(), 501);
    ASSERT_EQ(tables.GetShopVecInfo().size(), 2u);
    EXPECT_EQ(tables.GetShopVecInfo().records().back()->getIdx(), 4005);
}

TEST_F(ShopLoaderTest, CategoryListsAndMonthlyCards) {
    // The indices sit on the category borders: 4002 and 4998 are monthly cards, 4001 and 4999 are
    // not, and 6000 belongs to neither list.
    for (int idx : {4000, 4001, 4002, 4004, 4005, 4998, 4999, 5000, 5999, 6000}) good(idx);
    std::vector<int> advert;
    for (const InfoShop* record : tables.GetShopVecInfo(4)) advert.push_back(record->getIdx());
    EXPECT_EQ(advert, (std::vector<int>{4000, 4001, 4999, 5000, 5999}));
    std::vector<int> monthly;
    for (const InfoShop* record : tables.GetShopVecInfo(5)) monthly.push_back(record->getIdx());
    EXPECT_EQ(monthly, (std::vector<int>{4002, 4004, 4005, 4998}));

    EXPECT_FALSE(tables.CanBeImportedMonthlyProduct());
    tables.GetShopInfo(4004)->setDay(10);
    tables.GetShopInfo(4004)->setReceivedToday(true);
    tables.GetShopInfo(4002)->setDay(3);
    // Card 4004 has days left but was received today, and 4002 does not count even with days left
    // and nothing received.
    EXPECT_FALSE(tables.CanBeImportedMonthlyProduct());
    tables.GetShopInfo(4005)->setDay(1);
    // One day left and nothing received today on 4005 is enough.
    EXPECT_TRUE(tables.CanBeImportedMonthlyProduct());
}

}  // namespace
