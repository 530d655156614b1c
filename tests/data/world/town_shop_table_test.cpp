/*
 * Checks how shop rows with a varying number of numbered slot columns become shop records, both
 * for the shop of one NPC and for a total shop known by its kind. The column builders fill the
 * slots by simple formulas, the loader reads the row, and expectSlots holds the items against the
 * same formulas. Both tables give the same record type and answer through one lookup by kind, town
 * and NPC number. The remaining tests cover where the slots end, which rows are rejected, how a
 * kind sets the price and what a refresh leaves in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/world/info_npc_shop_list.h"
#include "data/world/world_rows.h"
#include "data/world/world_tables.h"

namespace {

using loader_test::Columns;
using world_rows::passOfRows;

// Slots 1 to `slots` of a shop row; slot k sells reward 500 + k.
Columns slotColumns(Columns row, int slots, bool withPriceType) {
    for (int k = 1; k <= slots; ++k) {
        const std::string n = std::to_string(k);
        // Index, count and price depend on k, so a slot filled from its neighbour's columns shows
        // up. Slot 2 gets index 502, count 2 and price 200.
        row.emplace_back("i_type" + n, "3");
        row.emplace_back("i_idx" + n, std::to_string(500 + k));
        row.emplace_back("i_count" + n, std::to_string(k));
        // Total shops leave this column out, because their price type and index follow from the
        // shop kind.
        if (withPriceType) row.emplace_back("i_pricetype" + n, "2");
        row.emplace_back("i_price" + n, std::to_string(100 * k));
        row.emplace_back("i_per" + n, "0.5");
    }
    return row;
}

// Town and NPC number together are the key of such a shop, and neither is enough alone.
Columns npcShopColumns(int town, int npc, int slots) {
    return slotColumns({{"town_idx", std::to_string(town)}, {"npc_num", std::to_string(npc)}}, slots, true);
}

// The kind is the one key column of this table; the row names no town and no NPC.
Columns totalShopColumns(int kind, int slots) {
    return slotColumns({{"shop_type", std::to_string(kind)}}, slots, false);
}

std::string shopJson(const Columns& row, const Columns& changes = {}) { return loader_test::rowJson(row, changes); }

// A row's slots have no upper bound: a full row holds more than the twenty a table usually has.
constexpr int kFullRowSlots = 23;

class TownShopTableTest : public loader_kit::TableTest {
protected:
    TownShopTableTest() : TableTest("town_shop") {}

    WorldTables& world = manager.world();
};

void expectSlots(const InfoNpcShopList& list, int slots, int priceType, int priceIdx) {
    // A failed ASSERT leaves this helper but not the calling test. That is enough to keep the loop
    // from indexing past the end of the items.
    ASSERT_EQ(list.getItems().size(), static_cast<size_t>(slots));
    for (int k = 1; k <= slots; ++k) {
        SCOPED_TRACE(k);
        // Slot k lies at index k - 1, as the columns count from 1.
        const InfoNpcShopList::ShopListItem& item = list.getItems()[k - 1];
        EXPECT_EQ(item.rewardType, 3);
        EXPECT_EQ(item.rewardIdx, 500 + k);
        EXPECT_EQ(item.count, k);
        EXPECT_EQ(item.priceType, priceType);
        EXPECT_EQ(item.priceIdx, priceIdx);
        EXPECT_EQ(item.price, 100 * k);
        EXPECT_FLOAT_EQ(item.per, 0.5f);
    }
}

TEST_F(TownShopTableTest, LoaderKitForAnNpcsShop) {
    loader_kit::checkTable<InfoNpcShopList>({
        "town_shop",
        npcShopColumns(12, 3, kFullRowSlots),
        [](GameManager& m) { return m.world().GetNpcShopListInfo(E_NpcShopType::NONE, 12, 3); },
        [](const InfoNpcShopList& list) {
            EXPECT_EQ(list.getShopType(), E_NpcShopType::NONE);
            EXPECT_EQ(list.getTownIdx(), 12);
            EXPECT_EQ(list.getNpcNum(), 3);
            // Price type 1 and index 2 are expected in each slot although the builder writes 2
            // into i_pricetype, so priceType does not simply repeat that column.
            expectSlots(list, kFullRowSlots, 1, 2);
        },
    });
}

TEST_F(TownShopTableTest, LoaderKitForATotalShop) {
    loader_kit::checkTable<InfoNpcShopList>({
        "town_total_shop",
        totalShopColumns(9, kFullRowSlots),
        [](GameManager& m) { return m.world().GetNpcShopListInfo(static_cast<E_NpcShopType>(9), 0, 0); },
        [](const InfoNpcShopList& list) {
            EXPECT_EQ(list.getTownIdx(), 0);
            // Kind 9 stands for price type 3 and index 425, and each slot of the shop gets that
            // pair.
            expectSlots(list, kFullRowSlots, 3, 425);
        },
    });
}

TEST_F(TownShopTableTest, SlotsEndAtTheFirstMissingType) {
    Columns row = npcShopColumns(12, 3, 4);
    std::erase_if(row, [](const auto& column) { return column.first == "i_type3"; });
    // Slots 1, 2 and 4 have a type, slot 3 has none, so reading ends after two slots. The text in
    // i_idx4 stands where a number belongs; that the row loads shows that slot 4 is not looked at.
    ASSERT_TRUE(load(false, shopJson(row, {{"i_idx4", "\"never read\""}})));
    EXPECT_EQ(world.GetNpcShopListInfo(E_NpcShopType::NONE, 12, 3)->getItems().size(), 2u);
    // A row without a single slot is valid too and files a shop with no items.
    ASSERT_TRUE(load(false, shopJson({{"town_idx", "13"}, {"npc_num", "1"}})));
    EXPECT_TRUE(world.GetNpcShopListInfo(E_NpcShopType::NONE, 13, 1)->getItems().empty());
}

TEST_F(TownShopTableTest, MissingSiblingOfAnOpenSlotRejectsTheRow) {
    // A slot is open once its i_type is there, and from then on its other columns are required. An
    // absent i_type ends the list quietly, while an absent sibling is an error.
    expectRejected({
        {loader_kit::without(npcShopColumns(12, 3, 2), "i_price2"), "[i_price2] is Not Found, version 9300"},
        {loader_kit::without(npcShopColumns(12, 3, 2), "i_pricetype1"), "[i_pricetype1] is Not Found, version 9300"},
    });
    // Slot 1 of the first row was complete, yet no shop is filed: a row counts as a whole or not
    // at all.
    EXPECT_TRUE(world.GetNpcShopListInfo().empty());
}

// An NPC's shop is found by its town and NPC number as they are, whatever their size, and a
// refresh rewrites that shop only.
TEST_F(TownShopTableTest, AnyTownAndNpcNumberFindsItsOwnShop) {
    // Packed as town * 10000 + npc, both (13, 0) and (12, 10000) would give 130000 and share one
    // shop. The shops have different slot counts, so a mix-up would fail in expectSlots.
    const struct {
        int town;
        int npc;
        int slots;
    } shops[] = {{13, 0, 1}, {12, 10000, 2}, {200000, 3, 3}, {-4, -1, 4}};
    std::vector<std::string> rows;
    for (const auto& shop : shops) rows.push_back(shopJson(npcShopColumns(shop.town, shop.npc, shop.slots)));
    ASSERT_TRUE(passOfRows("town_shop", true, rows)) << manager.getLoadErrorMessage();
    for (const auto& shop : shops) {
        SCOPED_TRACE(testing::Message() << shop.town << "/" << shop.npc);
        const InfoNpcShopList* list = world.GetNpcShopListInfo(E_NpcShopType::NONE, shop.town, shop.npc);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getTownIdx(), shop.town);
        EXPECT_EQ(list->getNpcNum(), shop.npc);
        expectSlots(*list, shop.slots, 1, 2);
    }

    ASSERT_TRUE(passOfRows("town_shop", false, {shopJson(npcShopColumns(12, 10000, 1), {{"i_idx1", "777"}})}));
    EXPECT_EQ(world.GetNpcShopListInfo().size(), 4u);
    EXPECT_EQ(world.GetNpcShopListInfo(E_NpcShopType::NONE, 12, 10000)->getItems()[0].rewardIdx, 777);
    // This is the shop that such a packed key would confuse with the one just rewritten. It must
    // still sell reward 501 in its one slot.
    expectSlots(*world.GetNpcShopListInfo(E_NpcShopType::NONE, 13, 0), 1, 1, 2);
}

// A shop row is read slot by slot: of two faults, the one of the earlier slot is named.
TEST(TownShopRows, SlotsAreReadSlotBySlot) {
    // An entry gives a table, a good row, the two columns that are at fault and the one that must
    // be named. In the first, i_per1 belongs to slot 1 and i_idx2 to slot 2, so i_per1 comes
    // first. Reading one column through all slots before the next would name i_idx2 instead.
    loader_kit::expectFirstFaultNamed({
        {"town_shop", npcShopColumns(12, 3, 3), {"i_idx2", "i_per1"}, "i_per1"},
        {"town_total_shop", totalShopColumns(1, 3), {"i_count2", "i_price1"}, "i_price1"},
        {"town_shop", npcShopColumns(12, 3, kFullRowSlots), {"i_idx23", "i_per22"}, "i_per22"},
    });
}

TEST_F(TownShopTableTest, TotalShopsArePricedByTheirKind) {
    // Kind 7 takes its price index from this setting. The fraction is cut and not rounded: 611.7
    // gives 611.
    GameManager::SetSettingValue(E_SETTING::UNLUCKY_EVENT_ITEM, 611.7f);
    // Kinds 2 to 7 and 9 to 11 have price type 3 with an index of their own. The other kinds tried
    // here, 0, 1, 8, 12 and 255, share type 1 and index 2.
    const struct {
        int kind;
        int priceType;
        int priceIdx;
    } cases[] = {{2, 3, 402}, {3, 3, 403}, {4, 3, 404}, {5, 3, 406}, {6, 3, 407}, {7, 3, 611},
                 {8, 1, 2},   {9, 3, 425}, {10, 3, 459}, {11, 3, 463}, {12, 1, 2}, {1, 1, 2},
                 {0, 1, 2},   {255, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto kind = static_cast<E_NpcShopType>(c.kind);
        EXPECT_EQ(WorldTables::GetTownShopPriceType(kind), c.priceType);
        EXPECT_EQ(WorldTables::GetTownShopPriceIndex(kind), c.priceIdx);
        // The static functions are checked first; a shop loaded with the same kind must then carry
        // the same price in its slots.
        ASSERT_TRUE(passOfRows("town_total_shop", true, {shopJson(totalShopColumns(c.kind, 2))}))
            << manager.getLoadErrorMessage();
        expectSlots(*world.GetNpcShopListInfo(kind, 0, 0), 2, c.priceType, c.priceIdx);
    }
    // The kind is kept in 8 bits: a number outside them would name another kind.
    for (int kind : {256, -1}) {
        SCOPED_TRACE(kind);
        // Cut to 8 bits, 256 would become 0 and -1 would become 255, both of which load above. The
        // range check therefore has to come before the number is narrowed.
        EXPECT_FALSE(loader_kit::loadRow("town_total_shop", false, shopJson(totalShopColumns(kind, 1))));
        EXPECT_EQ(manager.getLoadErrorMessage(), "[1][shop_type] is Out of Range, version 9300");
    }
}

TEST_F(TownShopTableTest, LookupIgnoresTownAndNpcForATotalShop) {
    // Two rows of kind 5 with one and two slots: the single slot found below shows that the first
    // row answers.
    ASSERT_TRUE(passOfRows("town_total_shop", true, {shopJson(totalShopColumns(5, 1)), shopJson(totalShopColumns(5, 2))}));
    // Both shops have NPC number 3, so the lookup has to compare the town as well.
    ASSERT_TRUE(passOfRows("town_shop", true, {shopJson(npcShopColumns(11, 3, 1)), shopJson(npcShopColumns(12, 3, 3))}));
    // Town 12 and NPC 3 name a shop that exists, but the kind decides and the total shop is found.
    const InfoNpcShopList* total = world.GetNpcShopListInfo(static_cast<E_NpcShopType>(5), 12, 3);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->getItems().size(), 1u);
    const InfoNpcShopList* own = world.GetNpcShopListInfo(E_NpcShopType::NONE, 12, 3);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getItems().size(), 3u);
    EXPECT_EQ(world.GetNpcShopListInfo(E_NpcShopType::NONE, 12, 4), nullptr);
    EXPECT_EQ(world.GetNpcShopListInfo(static_cast<E_NpcShopType>(6), 0, 0), nullptr);
}

TEST_F(TownShopTableTest, RefreshRewritesTheFirstSlotsAndKeepsTheRest) {
    ASSERT_TRUE(passOfRows("town_shop", true, {shopJson(npcShopColumns(12, 3, 3))}));
    InfoNpcShopList* list = world.GetNpcShopListInfo(E_NpcShopType::NONE, 12, 3);
    // The new row has one slot and the shop has three. Slot 1 is rewritten and the others stay: a
    // shorter row does not shorten the shop.
    ASSERT_TRUE(passOfRows("town_shop", false, {shopJson(npcShopColumns(12, 3, 1), {{"i_idx1", "777"}})}));
    EXPECT_EQ(world.GetNpcShopListInfo().records(), (std::vector<InfoNpcShopList*>{list}));
    ASSERT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(list->getItems()[0].rewardIdx, 777);
    EXPECT_EQ(list->getItems()[2].rewardIdx, 503);
}

TEST(NpcShopListTest, SetDataListAppendsOnlyAtTheEnd) {
    auto* list = new InfoNpcShopList();
    // The first argument is the index of the slot. One past the end is ignored, as here on an
    // empty list; one equal to the size appends, and an existing one is overwritten, which turns
    // reward 1 into 9 below.
    list->setDataList(1, 3, 1, 1, 2, 1, 10, 0.0f);
    EXPECT_TRUE(list->getItems().empty());
    list->setDataList(0, 3, 1, 1, 2, 1, 10, 0.0f);
    list->setDataList(1, 3, 2, 1, 2, 1, 20, 0.0f);
    list->setDataList(0, 3, 9, 1, 2, 1, 30, 0.0f);
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItems()[0].rewardIdx, 9);
    EXPECT_EQ(list->getItems()[1].price, 20);
    // No list has adopted this record, so the test gives back the creation reference itself.
    list->release();
}

}  // namespace
