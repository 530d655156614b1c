/*
 * Loads shop_package rows and checks which of thirteen package lists receives them, what the
 * records compute and how the lookups choose. Tests start from one valid row made by
 * packageColumns and change single columns. A row's type, for type 8 also its index, and its gash
 * value decide where it is filed. Price and name depend on the language table set up before each
 * test, and limited packages on a week callback that is cleared afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "toolkit/language.h"
#include "data/loader_kit.h"
#include "data/shop/info_purchase.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "data/shop/shop_tables.h"

namespace {

using loader_test::Columns;

Columns packageColumns(int type, int idx) {
    Columns row = {
        {"week_idx", "3"},
        {"package_type", std::to_string(type)},
        {"package_idx", std::to_string(idx)},
        {"package_title", "\"package_title_1\""},
        {"sell_condition_lv", "40"},
        {"sell_count", "2"},
    };
    // Slots 1 to 3 are filled and 4 to 10 are zero. Slot 3 gets type 3, index 103 and count 30,
    // the values the LoaderKit test expects.
    for (int n = 1; n <= 10; ++n) {
        row.emplace_back("item_type" + std::to_string(n), n <= 3 ? std::to_string(n) : "0");
        row.emplace_back("item_idx" + std::to_string(n), n <= 3 ? std::to_string(100 + n) : "0");
        row.emplace_back("item_count" + std::to_string(n), n <= 3 ? std::to_string(10 * n) : "0");
    }
    // The two prices differ in kind: price_aos is a quoted text key, price_ios a bare number. A
    // gash of 0 lets the row be filed; WithdrawnRowsAreReadWholeAndFiledNowhere shows what other
    // values do.
    row.insert(row.end(), {{"billcode_aos", "\"pkg_aos\""},
                           {"billcode_ios", "\"pkg_ios\""},
                           {"price_aos", "\"price_pkg\""},
                           {"price_ios", "4.99"},
                           {"special_package", "0"},
                           {"bonus_image_type", "1"},
                           {"gash", "0"}});
    return row;
}

// Changes are given as raw JSON, so a text value must bring its own quotes.
std::string packageRow(int type, int idx, const Columns& changes = {}) {
    return loader_test::rowJson(packageColumns(type, idx), changes);
}

class PackageLoaderTest : public loader_kit::TableTest {
protected:
    PackageLoaderTest() : TableTest("shop_package") {}

    void SetUp() override {
        TableTest::SetUp();
        // getPrice takes the 99 from the start of "99 gems", and getName finds "Starter" under the
        // title key.
        Language::SetTextTable(0, {{"price_pkg", "99 gems"}, {"package_title_1", "Starter"}});
    }
    void TearDown() override {
        // The callback set in WeekAndGroupLookups refers to a local variable of that test, so it
        // must not outlive it in the shared tables.
        tables.SetPackageWeek(nullptr);
        Language::SetTextTable(0, {});
        TableTest::TearDown();
    }

    // The sizes of the thirteen lists, in their declared order.
    std::vector<std::size_t> sizes() const {
        // FilingCase::list and the sizes()[0] and sizes()[2] checks count on this order; moving a
        // list here changes what those numbers mean.
        std::vector<std::size_t> all;
        for (const PackageTables::Packages* list :
             {&tables.levelList, &tables.fixedList, &tables.limitList, &tables.otherList, &tables.costumeList,
              &tables.specialEvent1List, &tables.specialEvent2List, &tables.specialEvent3List,
              &tables.specialEvent4List, &tables.specialLimitList, &tables.rubyBackList, &tables.dailyList,
              &tables.customList})
            all.push_back(list->size());
        return all;
    }

    PackageTables& tables = manager.packages();
};

TEST_F(PackageLoaderTest, LoaderKit) {
    // The row has type 1, so the record is fetched from the fixed list.
    loader_kit::checkTable<InfoWeekPackage>({
        "shop_package",
        packageColumns(1, 700001),
        [](GameManager& m) { return m.packages().GetPackageFixed(700001); },
        [](const InfoWeekPackage& record) {
            EXPECT_EQ(record.getWeekIdx(), 3);
            EXPECT_EQ(record.getPackageType(), 1);
            EXPECT_EQ(record.getPackageTitle(), "package_title_1");
            EXPECT_EQ(record.getSellConditionLv(), 40);
            EXPECT_EQ(record.getSellCount(), 2);
            // Slots are numbered from 1, like the columns: slot 3 reads item_type3, item_idx3 and
            // item_count3.
            EXPECT_EQ((std::vector<int>{record.getItemType(3), record.getItemIdx(3), record.getItemCount(3)}),
                      (std::vector<int>{3, 103, 30}));
            EXPECT_EQ(record.getItemSlotCount(), 3);
            EXPECT_EQ(record.getProductId(), "pkg_aos");
            // The leading number of the price key's text.
            EXPECT_EQ(record.getPrice(), 99.0f);
            EXPECT_EQ(record.getBonusImageType(), 1);
        },
        loader_kit::Rules()
            .nullable("item_type%d", 1, 10)
            .nullable("item_idx%d", 1, 10)
            .nullable("item_count%d", 1, 10)
            .nullable({"billcode_aos", "billcode_ios"}),
    });
}

TEST_F(PackageLoaderTest, TypeAndIndexChooseTheList) {
    struct FilingCase {
        int type;
        int idx;
        std::size_t list;  // position in sizes(); 13 for none
    };
    // Type alone decides, except for type 8: indices 861030 and 861032 go to position 8, the
    // fourth special event list, while 861031 goes to position 11, the daily list. Types 9, 11 and
    // -1 have no list.
    const FilingCase cases[] = {
        {0, 1, 3},      {1, 2, 1},       {2, 3, 2},       {3, 4, 0},       {4, 5, 5},
        {5, 6, 4},      {6, 7, 6},       {7, 8, 7},       {8, 861030, 8},  {8, 861032, 8},
        {8, 861031, 11}, {10, 9, 12},    {301, 10, 9},    {302, 11, 10},   {9, 12, 13},
        {11, 13, 13},   {-1, 14, 13},
    };
    for (const FilingCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.idx));
        // Each case starts empty, or the packages of earlier cases would be counted as well.
        loader_kit::reset();
        // A type without a list is still a successful load; the row is just not filed.
        ASSERT_TRUE(load(false, packageRow(c.type, c.idx))) << manager.getLoadErrorMessage();
        std::vector<std::size_t> expected(13, 0);
        if (c.list < 13) expected[c.list] = 1;
        EXPECT_EQ(sizes(), expected);
    }
}

TEST_F(PackageLoaderTest, SpecialEventGroupsFindTheirOwnPackages) {
    const std::vector<std::pair<int, int>> packages = {{4, 41}, {6, 61}, {7, 71}, {8, 861031}, {8, 861032}};
    for (const auto& [type, idx] : packages) {
        ASSERT_TRUE(load(false, packageRow(type, idx))) << manager.getLoadErrorMessage();
    }
    using Keyed = InfoWeekPackage* (PackageTables::*)(int) const;
    using Whole = const PackageTables::Packages& (PackageTables::*)() const;
    // Both pointers name the same overloaded method; the types Keyed and Whole pick the lookup by
    // index and the whole list.
    struct GroupCase {
        Keyed find;
        Whole list;
        int idx;
    };
    const GroupCase groups[] = {
        {&PackageTables::GetPackageSpecialEvent_1, &PackageTables::GetPackageSpecialEvent_1, 41},
        {&PackageTables::GetPackageSpecialEvent_2, &PackageTables::GetPackageSpecialEvent_2, 61},
        {&PackageTables::GetPackageSpecialEvent_3, &PackageTables::GetPackageSpecialEvent_3, 71},
        {&PackageTables::GetPackageSpecialEvent_4, &PackageTables::GetPackageSpecialEvent_4, 861032},
    };
    for (const GroupCase& group : groups) {
        SCOPED_TRACE(group.idx);
        // The outer parentheses are needed because a call binds tighter than the .* operator.
        const InfoWeekPackage* package = (tables.*group.find)(group.idx);
        ASSERT_NE(package, nullptr);
        EXPECT_EQ(package->getPackageIdx(), group.idx);
        EXPECT_EQ((tables.*group.list)().size(), 1u);
        EXPECT_EQ((tables.*group.find)(group.idx + 1), nullptr);
    }
    // Type 8 outside the two indices goes to the daily list, not to group 4.
    EXPECT_EQ(tables.GetPackageSpecialEvent_4(861031), nullptr);
}

TEST_F(PackageLoaderTest, WithdrawnRowsAreReadWholeAndFiledNowhere) {
    // Withdrawn rows load without an error, so success alone does not mean that the package can be
    // found.
    ASSERT_TRUE(load(false, packageRow(1, 1, {{"gash", "1"}})));
    ASSERT_TRUE(load(false, packageRow(1, 2, {{"gash", "3"}})));
    EXPECT_EQ(sizes(), std::vector<std::size_t>(13, 0));
    Columns lacking = packageColumns(1, 3);
    std::erase_if(lacking, [](const auto& column) { return column.first == "special_package"; });
    // The columns are checked even when gash withdraws the row: the first case has gash 1 and is
    // still rejected for its lacking column. A price in quotes is no float, and price_aos may not
    // be null, unlike the bill codes.
    expectRejected({{loader_test::rowJson(lacking, {{"gash", "1"}}), "[special_package] is Not Found, version 9300"},
                    {packageRow(1, 4, {{"price_ios", "\"4.99\""}}), "[1][price_ios] is Not Float, version 9300"},
                    {packageRow(1, 5, {{"price_aos", "null"}}), "[1][price_aos] is Null, version 9300"}});
    EXPECT_EQ(sizes(), std::vector<std::size_t>(13, 0));
}

TEST_F(PackageLoaderTest, SlotCountsAndPrice) {
    // Slots 1 to 3 keep their items and 4 to 6 get a type here, so six slots have one. These six
    // split into 4 item slots and 2 empty ones.
    ASSERT_TRUE(load(false, packageRow(1, 1,
                                       {{"item_type4", "3"}, {"item_idx4", "0"}, {"item_type5", "22"},
                                        {"item_idx5", "7"}, {"item_type6", "22"}, {"item_idx6", "null"},
                                        {"price_aos", "\"0\""}, {"billcode_aos", "null"}})));
    const InfoWeekPackage* record = tables.GetPackageFixed(1);
    EXPECT_EQ(record->getAvailableRewardCount(), 6);
    EXPECT_EQ(record->getItemSlotCount(), 4);
    EXPECT_EQ(record->getEmptyCount(), 2);
    EXPECT_EQ(record->getPrice(), 0.0f);
    // With a null bill code there is no product to take a price from, and the placeholder text is
    // shown.
    EXPECT_EQ(record->getPriceText(), "XXXX");

    ASSERT_TRUE(load(false, packageRow(1, 2)));
    EXPECT_EQ(tables.GetPackageFixed(2)->getPrice(), 99.0f);
    EXPECT_EQ(tables.GetPackageFixed(2)->getName(), "Starter");
    auto* product = new InfoPurchase();
    product->setPurchaseData("pkg_aos", "99", "1.99", "EUR");
    // The product is filed directly, without loading the purchase table; adopt takes it over, so
    // it is not deleted here. Its key equals the package's billcode_aos, which is how the two are
    // joined.
    manager.shop().purchaseList.adopt(product);
    // The text is built from the store's currency and price, not from the product's own "99" or
    // the language table.
    EXPECT_EQ(tables.GetPackageFixed(2)->getPriceText(), "EUR 1.99");
}

TEST_F(PackageLoaderTest, RefreshKeepsPlaceAndPurchaseCounts) {
    ASSERT_TRUE(load(false, packageRow(3, 1)));
    ASSERT_TRUE(load(false, packageRow(3, 2)));
    ASSERT_TRUE(load(false, packageRow(2, 5)));
    InfoWeekPackage* level = tables.GetPackageLevel(2);
    // The count of purchases made is not a column of the row, so a refresh must leave it alone.
    level->setCount(2);

    ASSERT_TRUE(load(true, packageRow(3, 2, {{"sell_count", "5"}})));
    ASSERT_TRUE(load(true, packageRow(2, 5, {{"sell_count", "6"}})));
    // Another week's limited package of the same index is a package of its own.
    ASSERT_TRUE(load(true, packageRow(2, 5, {{"week_idx", "4"}})));
    EXPECT_EQ(tables.GetPackageLevel(2), level);
    // Still last, as it was loaded: the refresh neither moves the record nor files a second one.
    EXPECT_EQ(tables.GetPackageLevel().records().back(), level);
    EXPECT_EQ(level->getSellCount(), 5);
    EXPECT_EQ(level->getCount(), 2);
    // Limited packages are told apart by week and index together. Week 3 keeps the refreshed 6 and
    // is not overwritten by week 4's row, which brings the default sell_count of 2.
    EXPECT_EQ(tables.GetPackageLimit(3, 5)->getSellCount(), 6);
    EXPECT_EQ(sizes()[0], 2u);
    // Index 5 for week 3 and index 5 for week 4.
    EXPECT_EQ(sizes()[2], 2u);
}

// With no level packages there is nothing to buy. The row allows 2 purchases, so a count of 0
// leaves it buyable and a count of 2 sells it out.
TEST_F(PackageLoaderTest, LevelPackagesBuyable) {
    EXPECT_FALSE(tables.GetPackageLevelBuyAbleList());
    ASSERT_TRUE(load(false, packageRow(3, 1)));
    EXPECT_TRUE(tables.GetPackageLevelBuyAbleList());
    tables.GetPackageLevel(1)->setCount(2);
    EXPECT_FALSE(tables.GetPackageLevelBuyAbleList());
}

TEST_F(PackageLoaderTest, WeekAndGroupLookups) {
    ASSERT_TRUE(load(false, packageRow(2, 5, {{"week_idx", "1"}})));
    ASSERT_TRUE(load(false, packageRow(2, 6, {{"week_idx", "2"}})));
    ASSERT_TRUE(load(false, packageRow(301, 7)));
    ASSERT_TRUE(load(false, packageRow(5, 8, {{"sell_condition_lv", "2"}})));
    ASSERT_TRUE(load(false, packageRow(5, 9, {{"sell_condition_lv", "3"}})));
    ASSERT_TRUE(load(false, packageRow(0, 10)));

    int week = 1;
    // The lambda holds a reference to week, so changing the variable is enough to move on; the
    // lookups ask the callback again and nothing has to be set anew.
    tables.SetPackageWeek([&week] { return week; });
    EXPECT_NE(tables.GetPackageLimit(5), nullptr);
    EXPECT_EQ(tables.GetPackageLimit(6), nullptr);
    ASSERT_EQ(tables.GetPackageLimit().size(), 1u);
    week = 2;
    // Week 2 now shows package 6 in place of 5, although both stay loaded.
    EXPECT_EQ(tables.GetPackageLimit().front()->getPackageIdx(), 6);

    EXPECT_EQ(tables.GetPackageSpecialLimitList(301).size(), 1u);
    EXPECT_TRUE(tables.GetPackageSpecialLimitList(302).empty());
    EXPECT_NE(tables.GetPackageSpecialLimit(7, 301), nullptr);
    // The second argument is the package type: index 7 exists under 301 but not under type 1.
    EXPECT_EQ(tables.GetPackageSpecialLimit(7, 1), nullptr);
    ASSERT_EQ(tables.GetPackageCostumeList(3).size(), 1u);
    // Costume packages are chosen by sell_condition_lv: of the values 2 and 3, only package 9 has
    // 3.
    EXPECT_EQ(tables.GetPackageCostumeList(3).front()->getPackageIdx(), 9);

    std::vector<InfoWeekPackage*> others = tables.GetPackageOther();
    // A caller may change its own vector freely; the stored package is still found afterwards.
    others.clear();
    EXPECT_EQ(tables.GetPackageOther().size(), 1u);
}

}  // namespace
