/*
 * Tests the loader of the item table and the state an item carries beside its table values: held
 * count, lock, selection, new mark and conversion count. Rows are read back by index or by type,
 * and a refresh rewrites the record in place so that the player's state survives. The conversion
 * count depends on switches that are asked for through a player callback set on the tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

using loader_test::Columns;

// The is_piece value of 2 makes the loader kit test cover a flag that is neither 0 nor 1.
Columns itemColumns(int index) {
    return {
        {"idx", std::to_string(index)},
        {"type", "3"},
        {"inventype", "2"},
        {"name", "\"item_name_7\""},
        {"desc", "\"item_desc_7\""},
        {"value", "0.5"},
        {"price", "40"},
        {"continuity_type", "1"},
        {"gain_item_type", "5"},
        {"gain_item_idx", "1010101"},
        {"is_piece", "2"},
        {"use_condition_lv", "12"},
        {"is_sell", "1"},
        {"is_find", "1"},
    };
}

std::string itemRow(int index, const Columns& changes = {}) {
    return loader_test::rowJson(itemColumns(index), changes);
}

class ItemLoaderTest : public loader_kit::TableTest {
protected:
    ItemLoaderTest() : TableTest("item") {}

    // The conversion test sets a callback that refers to its own local cases, so it must be gone
    // before another test runs.
    void TearDown() override {
        tables.SetPlayer({});
        TableTest::TearDown();
    }

    EquipmentTables& tables = manager.equipment();
};

TEST_F(ItemLoaderTest, LoaderKit) {
    loader_kit::checkTable<InfoItem>({
        "item",
        itemColumns(7),
        [](GameManager& m) { return m.equipment().GetItemInfo(7); },
        [](const InfoItem& record) {
            EXPECT_EQ(record.getIdx(), 7);
            EXPECT_EQ(record.getType(), 3);
            EXPECT_EQ(record.getInvenType(), 2);
            EXPECT_EQ(record.getNameKey(), "item_name_7");
            EXPECT_EQ(record.getDescKey(), "item_desc_7");
            EXPECT_FLOAT_EQ(record.getValue(), 0.5f);
            EXPECT_EQ(record.getPrice(), 40);
            EXPECT_EQ(record.getContinuityType(), 1);
            EXPECT_EQ(record.getGainItemType(), 5);
            EXPECT_EQ(record.getGainItemIdx(), 1010101);
            EXPECT_TRUE(record.getIsPiece());
            EXPECT_EQ(record.getUseConditionLv(), 12);
            EXPECT_TRUE(record.getIsSell());
            EXPECT_TRUE(record.getIsFind());
        },
    });
}

TEST_F(ItemLoaderTest, FlagsReadTheirOwnRules) {
    struct Case {
        const char* isPiece;
        const char* isSell;
        bool piece;
        bool sell;
    };
    // Each case gets its own index, so that it reads a record of its own and not one loaded by an
    // earlier case.
    int index = 1;
    // The flags follow two rules. is_piece is false for 0 and true for 1 and also for -1, while
    // is_sell and is_find are true for 1 but false for 2 as well as 0.
    for (const Case& c :
         {Case{"0", "1", false, true}, Case{"-1", "2", true, false}, Case{"1", "0", true, false}}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(load(
            false, itemRow(index, {{"is_piece", c.isPiece}, {"is_sell", c.isSell}, {"is_find", c.isSell}})));
        EXPECT_EQ(tables.GetItemInfo(index)->getIsPiece(), c.piece);
        EXPECT_EQ(tables.GetItemInfo(index)->getIsSell(), c.sell);
        EXPECT_EQ(tables.GetItemInfo(index)->getIsFind(), c.sell);
        ++index;
    }
}

TEST_F(ItemLoaderTest, RefreshRewritesTheTableValuesAndKeepsThePlayersHolding) {
    ASSERT_TRUE(load(false, itemRow(7)));
    InfoItem* item = tables.GetItemInfo(7);
    // These four values have no column in the row, so a refresh that built a new record or cleared
    // the old one would lose them.
    item->setCount(12);
    item->setLock(true);
    item->setSelectedCount(3);
    item->setNew(true);

    ASSERT_TRUE(load(true, itemRow(7, {{"price", "90"}})));
    // The same pointer and a size of 1 show that the refresh neither replaced the record nor added
    // a second one.
    EXPECT_EQ(tables.GetItemInfo(7), item);
    EXPECT_EQ(tables.GetItemInfo().size(), 1u);
    EXPECT_EQ(item->getPrice(), 90);
    EXPECT_EQ(item->getCount(), 12u);
    EXPECT_TRUE(item->getLock());
    EXPECT_EQ(item->getSelectedCount(), 3);
    EXPECT_TRUE(item->getNew());
}

TEST_F(ItemLoaderTest, ItemsOfATypeAndHeldCounts) {
    ASSERT_TRUE(load(false, itemRow(1)));
    ASSERT_TRUE(load(false, itemRow(2, {{"type", "4"}})));
    ASSERT_TRUE(load(false, itemRow(3)));
    // The E_ITEMTYPE argument picks the overload that lists all items of a type; a plain int looks
    // up a single index.
    ASSERT_EQ(tables.GetItemInfo(E_ITEMTYPE{3}).size(), 2u);
    EXPECT_EQ(tables.GetItemInfo(E_ITEMTYPE{3})[1]->getIdx(), 3);
    tables.GetItemInfo(2)->setCount(5);
    EXPECT_EQ(tables.GetItemCount(2), 5u);
    // An index that is not loaded counts as 0.
    EXPECT_EQ(tables.GetItemCount(99), 0u);
}

TEST(InfoItemCountTest, SubtractingNeverGoesBelowZero) {
    struct Case {
        std::uint32_t count;
        std::uint32_t taken;
        std::uint32_t left;
    };
    // The counts are unsigned, so 3 - 5 without a lower bound would wrap around to 4294967294.
    for (const Case& c : {Case{3, 5, 0}, Case{3, 3, 0}, Case{10, 4, 6}, Case{0, 1, 0}}) {
        InfoItem item;
        item.setCount(c.count);
        item.subCount(c.taken);
        EXPECT_EQ(item.getCount(), c.left) << c.count << " - " << c.taken;
    }
}

// Switch 0 is the master switch.
TEST_F(ItemLoaderTest, ConversionCountGrowsOnlyForItemsTheSwitchesConvert) {
    struct Case {
        int item;
        std::vector<int> on;
        int n;
        int count;  // after setConversionCount(2), then (n)
    };
    // The two calls add up: with switches 0 and 105 on, item 210 gets 2 + 4 = 6. It stays at 0
    // when switch 0 is off or when 106 is on in place of 105. Item 263 goes by 106, while 216 and
    // 222 gain nothing from the switches tried. In the last case an argument of 0 sets the count
    // back to 0 and does not leave the 2.
    const Case cases[] = {
        {210, {0, 105}, 4, 6}, {210, {0, 106}, 4, 0}, {210, {105}, 4, 0},    {201, {0, 105}, 1, 3},
        {216, {0, 105}, 1, 0}, {263, {0, 106}, 2, 4}, {222, {0, 106}, 2, 0}, {210, {0, 105}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Replaces the callback of the previous case. The captured case lives in the array, so the
        // reference holds for as long as the test runs.
        tables.SetPlayer({.autoConversion = [&c](int type) {
            return std::find(c.on.begin(), c.on.end(), type) != c.on.end();
        }});
        // The count builds up over calls, so each case starts from a new item.
        InfoItem item;
        item.setIdx(c.item);
        item.setConversionCount(2);
        item.setConversionCount(c.n);
        EXPECT_EQ(item.getConversionCount(), c.count);
    }
}

}  // namespace
