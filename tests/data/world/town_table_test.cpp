/*
 * Checks how town rows, each describing one NPC, are gathered into towns whose NPC objects get a
 * class chosen by their type. The tests load rows through the loader and then reach the NPCs
 * through their town, by type, town and number, or by one packed code. A refresh has to rewrite
 * the NPCs in place, because their quest state lives in the same objects. The last two tests load
 * nothing: they build a record by hand and release it at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/world/info_npc.h"
#include "data/world/info_npc_shop.h"
#include "data/world/info_town.h"
#include "data/world/world_rows.h"
#include "data/world/world_tables.h"

namespace {

using world_rows::npc;
using world_rows::passOfRows;

class TownTableTest : public loader_kit::TableTest {
protected:
    TownTableTest() : TableTest("town") {}

    WorldTables& world = manager.world();
};

TEST_F(TownTableTest, LoaderKit) {
    loader_kit::checkTable<InfoTown>({
        "town",
        world_rows::npcColumns(101, 1, 3),
        [](GameManager& m) { return m.world().GetTownInfo(101); },
        [](const InfoTown& town) {
            EXPECT_EQ(town.getTownIdx(), 101);
            EXPECT_FALSE(town.getIsVisit());
            ASSERT_EQ(town.getNpcs().size(), 1u);
            const InfoNpc& npc = *town.getNpcs()[0];
            EXPECT_EQ(npc.getTownIdx(), 101);
            EXPECT_EQ(npc.getNpcType(), 1);
            EXPECT_EQ(npc.getNpcNum(), 3);
            EXPECT_EQ(npc.getNameKey(), "npc_name_1_3");
            EXPECT_EQ(npc.getAirshipTarget(), 3);
            EXPECT_EQ(npc.getSpineId(), 44);
            // npc_pos is one text, "120_340", split at the underscore into x and y.
            EXPECT_FLOAT_EQ(npc.getPosX(), 120.0f);
            EXPECT_FLOAT_EQ(npc.getPosY(), 340.0f);
            EXPECT_EQ(npc.getOrder(), 2);
            // No column sets a quest value; -1 is what an NPC holds right after loading.
            EXPECT_EQ(npc.getQuestValue1(), -1);
        },
        loader_kit::Rules().nullable({"airship_target", "spine_id"}),
    });
}

TEST_F(TownTableTest, RowsOfATownBecomeItsNpcsOfTheClassTheirTypeNames) {
    // Type 1 becomes a quest NPC, types 2 and 3 both become shops, and type 7 is neither. The row
    // of town 102 lies in between and goes to its own town, so town 101 gets four NPCs in row
    // order.
    ASSERT_TRUE(passOfRows("town", true, {npc(101, 1, 3), npc(102, 7, 1), npc(101, 2, 1), npc(101, 3, 2), npc(101, 7, 1)}));
    InfoTown* town = world.GetTownInfo(101);
    ASSERT_NE(town, nullptr);
    ASSERT_EQ(town->getNpcs().size(), 4u);
    // The cast looks at the real class of the object, which getNpcType alone would not prove.
    EXPECT_NE(dynamic_cast<InfoNpcQuest*>(town->getNpcs()[0]), nullptr);
    EXPECT_NE(dynamic_cast<InfoNpcShop*>(town->getNpcs()[1]), nullptr);
    EXPECT_NE(dynamic_cast<InfoNpcShop*>(town->getNpcs()[2]), nullptr);
    EXPECT_EQ(dynamic_cast<InfoNpcQuest*>(town->getNpcs()[3]), nullptr);
    EXPECT_EQ(dynamic_cast<InfoNpcShop*>(town->getNpcs()[3]), nullptr);
    EXPECT_TRUE(town->isNpc(E_NPCTYPE::SHOP));
    EXPECT_FALSE(town->isNpc(static_cast<E_NPCTYPE>(9)));
}

TEST_F(TownTableTest, NpcLookupsByTypeNumberAndPackedCode) {
    ASSERT_TRUE(passOfRows("town", true, {npc(101, 1, 3), npc(101, 1, 4), npc(0, 0, 99)}));
    // A code is town * 10000 + type * 100 + number, so town 101, type 1 and number 3 give 1010103.
    // Code 99 leaves nothing for town and type and names number 99 of type 0 in town 0.
    const struct {
        int code;
        int town;
        int type;
        int num;
    } cases[] = {{101 * 10000 + 1 * 100 + 3, 101, 1, 3}, {99, 0, 0, 99}, {101 * 10000 + 104, 101, 1, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        InfoNpc* found = world.GetNpcInfo(c.code);
        ASSERT_NE(found, nullptr);
        // Both lookups must lead to the same object, not merely to equal values.
        EXPECT_EQ(found, world.GetNpcInfo(static_cast<E_NPCTYPE>(c.type), c.town, c.num));
        EXPECT_EQ(found->getTownIdx(), c.town);
        EXPECT_EQ(found->getNpcType(), c.type);
        EXPECT_EQ(found->getNpcNum(), c.num);
    }
    // The first lookup fails on the number in a town that exists, the second on the town itself.
    // Both answer null.
    EXPECT_EQ(world.GetNpcInfo(E_NPCTYPE::QUEST, 101, 5), nullptr);
    EXPECT_EQ(world.GetNpcInfo(E_NPCTYPE::QUEST, 555, 3), nullptr);
}

TEST_F(TownTableTest, RefreshRewritesTheNpcInPlaceAndKeepsItsQuestState) {
    ASSERT_TRUE(passOfRows("town", true, {npc(101, 1, 3), npc(101, 2, 1)}));
    InfoTown* town = world.GetTownInfo(101);
    town->setIsVisit(true);
    auto* giver = dynamic_cast<InfoNpcQuest*>(town->getNpcs()[0]);
    ASSERT_NE(giver, nullptr);
    giver->setQuestRead(true);
    giver->setQuestNum(0, 12);
    giver->setQuestDone(0, true);

    // The refresh finds type 1, number 3 and moves it to (5, 6), and adds type 4 as a third NPC.
    // The shop of type 2 is not named and stays at index 1.
    ASSERT_TRUE(passOfRows("town", false, {npc(101, 1, 3, {{"npc_pos", "\"5_6\""}}), npc(101, 4, 1)}));
    ASSERT_EQ(world.GetTownInfo(101), town);
    ASSERT_EQ(town->getNpcs().size(), 3u);
    EXPECT_EQ(town->getNpcs()[0], giver);
    EXPECT_FLOAT_EQ(giver->getPosX(), 5.0f);
    EXPECT_TRUE(giver->getQuestRead());
    EXPECT_EQ(giver->getQuestNum(0), 12);
    EXPECT_TRUE(giver->getQuestDone(0));
    EXPECT_EQ(town->getNpcs()[2]->getNpcType(), 4);
    // The visit flag was set before the refresh and is false after it. Unlike the quest state, it
    // does not outlast a refresh of its town.
    EXPECT_FALSE(town->getIsVisit());
}

TEST_F(TownTableTest, TownWithoutNpcsHasNoType) {
    InfoTown* town = new InfoTown();
    EXPECT_FALSE(town->isNpc(E_NPCTYPE::QUEST));
    // The town was not filed in a table, so the test has to release it.
    town->release();
}

TEST(NpcShopTest, ShopDataIsKeptByKey) {
    auto* shop = new InfoNpcShop();
    // The first argument is the key. The third call repeats key 4 and overwrites that entry where
    // it stands, 501 becoming 503 and count 2 becoming 5, so the list stays at two entries.
    shop->setShopData(4, 3, 501, 2, 1, 0, 100);
    shop->setShopData(9, 3, 502, 1, 1, 0, 200);
    shop->setShopData(4, 3, 503, 5, 1, 0, 300);
    ASSERT_EQ(shop->getShopDataList().size(), 2u);
    EXPECT_EQ(shop->getShopDataList()[0].rewardIdx, 503);
    shop->setItemCount(9, 0);
    // Key 77 is unknown. Setting its count adds no entry, as the lookup below still misses.
    shop->setItemCount(77, 3);
    EXPECT_EQ(shop->getShopData(9).count, 0);
    EXPECT_EQ(shop->getShopData(4).count, 5);
    // A miss is told by key -1, with price 0; there is no null to test for.
    const InfoNpcShop::ShopData none = shop->getShopData(77);
    EXPECT_EQ(none.key, -1);
    EXPECT_EQ(none.price, 0);
    shop->release();
}

}  // namespace
