/*
 * Loads rows into the pub tables outside the dungeon and checks the records and lookups that
 * PubTables offers for them. Column builders supply complete rows with a few arguments for the key
 * and the values under test; rowJson turns a row into JSON and can override single columns. Most
 * of the later tests load a table twice, first in full and then as a refresh, to show whether
 * records are emptied, rewritten in place or added. The fixture's pass works on piru_pub, and the
 * other tables are named in loadPass or loadInto.
 */
#include "data/pub/pub_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/pub/info_pub.h"
#include "data/pub/info_pub_buff_exchange.h"
#include "data/pub/info_pub_contribute.h"
#include "data/pub/info_pub_equipment.h"
#include "data/pub/info_pub_equipment_exchange_time.h"
#include "data/pub/info_pub_guest.h"
#include "data/pub/info_pub_guest_quest.h"
#include "data/pub/info_pub_hero_exchange.h"
#include "data/pub/info_pub_object.h"

namespace {

using loader_test::Columns;
using loader_test::rowJson;

// The column names have to match the table's letter for letter, pub_innner with its three n's
// included, since a row that lacks a column is refused.
Columns pubColumns(int level) {
    return {{"level", std::to_string(level)},
            {"pub_outer", "101"},
            {"pub_innner_npc", "201"},
            {"pub_innner_interior", "301"},
            {"pub_capacity", "4"},
            {"pub_quest_limit", "2"},
            {"pub_customer", "6"},
            {"pub_exp", "1500"},
            {"type", "3"},
            {"idx", "5002"},
            {"count", "10"}};
}

Columns objectColumns(int level, int type, const std::string& pos) {
    return {{"level", std::to_string(level)},
            {"npc_type", std::to_string(type)},
            {"npc_name", "\"pub_npc_owner\""},
            {"npc_pos", "\"" + pos + "\""}};
}

// The item type is fixed at 3, so rows built with the same itemIdx share a key and differ only in
// their experience.
Columns contributeColumns(int itemIdx, int exp) {
    return {{"item_type", "3"},
            {"item_idx", std::to_string(itemIdx)},
            {"count", "1"},
            {"get_pub_exp", std::to_string(exp)}};
}

// The five counts all differ, so two columns read into each other's fields would show up in the
// loader test.
Columns heroExchangeColumns(int level) {
    return {{"level", std::to_string(level)},
            {"str_pub_card_change", "\"pub_card_change_1\""},
            {"pub_card_change_count_per_once", "10"},
            {"pub_card_change_count_ratio", "9"},
            {"pub_card_change_free", "1"},
            {"pub_card_change_ads", "2"},
            {"pub_card_change_gem", "3"}};
}

Columns guestColumns(int type, int idx, int firstQuest) {
    Columns row = {{"pub_npc_type", std::to_string(type)},
                   {"pub_npc_idx", std::to_string(idx)},
                   {"resource_idx", "11"},
                   {"pub_npc_name", "\"pub_guest_traveller\""},
                   {"listup_type", "1"}};
    // The quests rise by one per level: with firstQuest 4, level1 holds 4 and level5 holds 8.
    // These columns must stay last, as the test of a lacking level drops the final one.
    for (int level = 1; level <= InfoPubGuest::kLevels; ++level)
        row.emplace_back("level" + std::to_string(level), std::to_string(firstQuest + level - 1));
    return row;
}

class PubTablesTest : public loader_kit::TableTest {
protected:
    PubTablesTest() : TableTest("piru_pub") {}

    // Loads one row into the named table. The verdict is stored before draining, so the caller
    // learns whether the row itself was accepted.
    bool loadInto(const std::string& name, bool update, const std::string& json) {
        const bool accepted = loader_kit::loadRow(name, update, json);
        loader_kit::drain();
        return accepted;
    }

    // Stays usable after loader_kit::reset, which empties the lists but keeps the PubTables
    // object.
    PubTables& pub = manager.pub();
};

// Each call gives the kit a table name, a complete row, a function that fetches the record by its
// key and the checks of its fields. Objects, contributions and guests need two values as their
// key; the other tables need one.
TEST_F(PubTablesTest, LoaderKitOfEveryPubTable) {
    loader_kit::checkTable<InfoPub>({"piru_pub", pubColumns(2),
                                     [](GameManager& m) { return m.pub().GetInfoPub(2); },
                                     [](const InfoPub& r) {
                                         EXPECT_EQ(r.getLevel(), 2);
                                         EXPECT_EQ(r.getPubOuter(), 101u);
                                         EXPECT_EQ(r.getInteriorNPCIdx(), 201u);
                                         EXPECT_EQ(r.getInteriorObjectIdx(), 301u);
                                         EXPECT_EQ(r.getCapacity(), 4);
                                         EXPECT_EQ(r.getQuestLimit(), 2);
                                         EXPECT_EQ(r.getCustomer(), 6);
                                         EXPECT_EQ(r.getEXP(), 1500u);
                                         EXPECT_EQ(r.getType(), 3u);
                                         EXPECT_EQ(r.getIdx(), 5002u);
                                         EXPECT_EQ(r.getCount(), 10u);
                                     }});
    loader_kit::checkTable<InfoPubObject>({"piru_pub_object", objectColumns(3, 8, "120_340"),
                                           [](GameManager& m) { return m.pub().GetInfoPubObject(3, 8); },
                                           [](const InfoPubObject& r) {
                                               EXPECT_EQ(r.getPubLV(), 3);
                                               EXPECT_EQ(r.getNpcType(), 8);
                                               EXPECT_EQ(r.getNpcName(), "pub_npc_owner");
                                               // The text 120_340 is split at the underscore. Whole
                                               // numbers of this size are exact as floats, so a
                                               // plain comparison is enough.
                                               EXPECT_EQ(r.getPos().x, 120.0f);
                                               EXPECT_EQ(r.getPos().y, 340.0f);
                                           }});
    loader_kit::checkTable<InfoPubContribute>(
        {"piru_pub_contribute", contributeColumns(1001, 25),
         [](GameManager& m) { return m.pub().GetInfoPubContribute(3, 1001); },
         [](const InfoPubContribute& r) {
             EXPECT_EQ(r.getItemType(), 3);
             EXPECT_EQ(r.getItemIdx(), 1001u);
             EXPECT_EQ(r.getCount(), 1u);
             EXPECT_EQ(r.getPubExp(), 25u);
         }});
    loader_kit::checkTable<InfoPubHeroExchange>(
        {"piru_pub_hero_exchange", heroExchangeColumns(1),
         [](GameManager& m) { return m.pub().GetInfoPubHeroExchange(1); },
         [](const InfoPubHeroExchange& r) {
             EXPECT_EQ(r.getLevel(), 1);
             EXPECT_EQ(r.getStr(), "pub_card_change_1");
             EXPECT_EQ(r.getExchangeCount(), 10);
             EXPECT_EQ(r.getExchangeRatio(), 9);
             EXPECT_EQ(r.getFreeCount(), 1);
             EXPECT_EQ(r.getADSCount(), 2);
             EXPECT_EQ(r.getChangeCountByGem(), 3);
         }});
    loader_kit::checkTable<InfoPubEquipment>(
        {"piru_pub_equipment_exchange",
         {{"idx", "4"}, {"reward_type", "5"}, {"reward_idx", "3004"}, {"reward_count", "2"}},
         [](GameManager& m) { return m.pub().GetInfoPubEquipment(4); },
         [](const InfoPubEquipment& r) {
             EXPECT_EQ(r.getIdx(), 4);
             EXPECT_EQ(r.getRewardType(), 5);
             EXPECT_EQ(r.getRewardIdx(), 3004);
             EXPECT_EQ(r.getRewardCount(), 2);
         }});
    loader_kit::checkTable<InfoPubEquipmentExchangeTime>(
        {"piru_pub_equipment_exchange_time",
         {{"level", "2"}, {"str_pub_equip_change", "\"pub_equip_change_2\""}, {"count", "3"}},
         [](GameManager& m) { return m.pub().GetInfoPubEquipmentExchangeTime(2); },
         [](const InfoPubEquipmentExchangeTime& r) {
             EXPECT_EQ(r.getlevel(), 2);
             EXPECT_EQ(r.getStr(), "pub_equip_change_2");
             EXPECT_EQ(r.getCount(), 3);
         }});
    loader_kit::checkTable<InfoPubBuffExchange>(
        {"piru_pub_buff_exchange",
         {{"level", "2"},
          {"str_pub_buff_cat", "\"pub_buff_cat_2\""},
          {"buff_time_ads", "3600"},
          {"buff_time_ruby", "7200"}},
         [](GameManager& m) { return m.pub().GetInfoPubBuffExchange(2); },
         [](const InfoPubBuffExchange& r) {
             EXPECT_EQ(r.getlevel(), 2);
             EXPECT_EQ(r.getStr(), "pub_buff_cat_2");
             EXPECT_EQ(r.getBuffTimeADS(), 3600);
             EXPECT_EQ(r.getBuffTimeRuby(), 7200);
         }});
    loader_kit::checkTable<InfoPubGuest>({"piru_pub_guest", guestColumns(1, 2, 4),
                                          [](GameManager& m) { return m.pub().GetInfoPubGuest(1, 2); },
                                          [](const InfoPubGuest& r) {
                                              EXPECT_EQ(r.getNpcType(), 1);
                                              EXPECT_EQ(r.getNpcIdx(), 2);
                                              EXPECT_EQ(r.getResourceIdx(), 11);
                                              EXPECT_EQ(r.getNpcName(), "pub_guest_traveller");
                                              EXPECT_EQ(r.getListType(), 1);
                                              EXPECT_EQ(r.getQuest(1), 4);
                                              EXPECT_EQ(r.getQuest(5), 8);
                                              // Levels count from 1. Level 5 is the last, and
                                              // asking for a sixth gives 0 instead of reading past
                                              // the array.
                                              EXPECT_EQ(r.getQuest(6), 0);
                                          }});
    loader_kit::checkTable<InfoPubGuestQuest>(
        {"piru_pub_guest_quest",
         {{"idx", "3"}, {"type", "2"}, {"type_idx", "101"}, {"count", "8"}},
         [](GameManager& m) { return m.pub().GetInfoPubGuestQuest(3); },
         [](const InfoPubGuestQuest& r) {
             EXPECT_EQ(r.getIdx(), 3);
             EXPECT_EQ(r.getType(), 2);
             EXPECT_EQ(r.getTypeIdx(), 101);
             EXPECT_EQ(r.getCount(), 8);
         }});
}

TEST_F(PubTablesTest, NpcPositionsReadXUnderscoreY) {
    struct Case {
        std::string text;
        float x;
        float y;
    };
    // A missing part reads as 0 and a third number is ignored: "7" gives (7, 0), an empty text
    // gives (0, 0) and "5_6_7" gives (5, 6).
    for (const Case& c : std::vector<Case>{{"120_340", 120, 340}, {"7", 7, 0}, {"", 0, 0}, {"5_6_7", 5, 6}}) {
        SCOPED_TRACE(c.text);
        // The cases share the key of level 1 and type 1, so a record left from the case before
        // could be found in place of the new one.
        loader_kit::reset();
        ASSERT_TRUE(loadInto("piru_pub_object", false, rowJson(objectColumns(1, 1, c.text), {})));
        const InfoPubObject* npc = pub.GetInfoPubObject(1, 1);
        ASSERT_NE(npc, nullptr);
        EXPECT_EQ(npc->getPos().x, c.x);
        EXPECT_EQ(npc->getPos().y, c.y);
    }
}

TEST_F(PubTablesTest, OnlyTheKnownNpcTypesOpenAService) {
    for (int type = 0; type <= 9; ++type) {
        // A record filled by hand is enough here, because opensService depends on the npc type and
        // not on any table.
        InfoPubObject npc;
        npc.setNpcType(type);
        // Of the types tried, 0, 5, 7 and 9 open nothing. They lie between and around the known
        // ones, so a plain range check in opensService would fail here.
        const bool opens = type == 1 || type == 2 || type == 3 || type == 4 || type == 6 || type == 8;
        EXPECT_EQ(npc.opensService(), opens) << type;
    }
    // A fresh record starts as PUB_INFO until a type is set.
    EXPECT_EQ(InfoPubObject().getNpcType(), InfoPubObject::PUB_INFO);
}

TEST_F(PubTablesTest, NpcsAreEmptiedBeforeEveryPassSoARefreshNeverDoublesThem) {
    const std::string rows =
        "[" + rowJson(objectColumns(3, 1, "1_2"), {}) + "," + rowJson(objectColumns(3, 8, "3_4"), {}) + "]";
    ASSERT_TRUE(loadPass("piru_pub_object", true, rows));
    // The same two rows go in again as a refresh. If they were added to the old ones, level 3
    // would list four npcs instead of two.
    ASSERT_TRUE(loadPass("piru_pub_object", false, rows));
    EXPECT_EQ(pub.GetInfoPubObject(3).size(), 2u);
    EXPECT_NE(pub.GetInfoPubObject(3, 8), nullptr);
    // Both parts of the key must match: type 8 exists at level 3 but not at level 2, and level 3
    // has no type 5.
    EXPECT_EQ(pub.GetInfoPubObject(2, 8), nullptr);
    EXPECT_EQ(pub.GetInfoPubObject(3, 5), nullptr);
}

TEST_F(PubTablesTest, AGuestRowLackingALevelFilesNothing) {
    Columns row = guestColumns(1, 1, 1);
    // Removes level5, the last column that guestColumns adds.
    row.pop_back();
    EXPECT_FALSE(loadInto("piru_pub_guest", false, rowJson(row, {})));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[level5] is Not Found, version 9300");
    // The guest is filed only once its row has been read in full, so four good levels leave
    // nothing behind.
    EXPECT_TRUE(pub.GetInfoPubGuest().empty());
}

TEST_F(PubTablesTest, SameItemContributionsStayTwoInAFullLoadAndARefreshRewritesTheFirst) {
    const std::string rows =
        "[" + rowJson(contributeColumns(1001, 10), {}) + "," + rowJson(contributeColumns(1001, 99), {}) + "]";
    ASSERT_TRUE(loadPass("piru_pub_contribute", true, rows));
    // A full load adds rows without looking for an equal key, so both contributions for item 1001
    // are kept.
    ASSERT_EQ(pub.GetInfoPubContribute().size(), 2u);
    // Of two records with the same key the lookup returns the earlier, with 10 experience and not
    // 99.
    InfoPubContribute* first = pub.GetInfoPubContribute(3, 1001);
    EXPECT_EQ(first->getPubExp(), 10u);

    // A refresh does look for the key. It finds the first of the two and changes its 10 to 40
    // while the count stays at two, so the duplicate is neither removed nor joined by a third.
    ASSERT_TRUE(loadPass("piru_pub_contribute", false, "[" + rowJson(contributeColumns(1001, 40), {}) + "]"));
    EXPECT_EQ(pub.GetInfoPubContribute().size(), 2u);
    EXPECT_EQ(pub.GetInfoPubContribute(3, 1001), first);
    EXPECT_EQ(first->getPubExp(), 40u);
}

TEST_F(PubTablesTest, RefreshesRewriteTheRecordOfTheKeyAndAddNewKeys) {
    ASSERT_TRUE(pass(true, "[" + rowJson(pubColumns(1), {}) + "," + rowJson(pubColumns(2), {}) + "]"));
    InfoPub* second = pub.GetInfoPub(2);
    // The second argument of rowJson replaces single columns, here the capacity of 4 with 9, which
    // marks the refreshed record.
    ASSERT_TRUE(pass(false, "[" + rowJson(pubColumns(2), {{"pub_capacity", "9"}}) + "," +
                                rowJson(pubColumns(3), {}) + "]"));
    // Level 1 stays although the refresh does not mention it, level 2 is rewritten and level 3 is
    // new, which makes three.
    EXPECT_EQ(pub.GetInfoPub().size(), 3u);
    // The pointer taken before the refresh still names the record for level 2, so code that holds
    // it sees the new capacity.
    EXPECT_EQ(pub.GetInfoPub(2), second);
    EXPECT_EQ(second->getCapacity(), 9);

    // Guests have a key of type and index. The rows (1, 2) and (2, 1) use the same numbers the
    // other way round and must remain separate guests.
    ASSERT_TRUE(loadPass("piru_pub_guest", true,
                         "[" + rowJson(guestColumns(1, 1, 1), {}) + "," + rowJson(guestColumns(1, 2, 2), {}) +
                             "," + rowJson(guestColumns(2, 1, 3), {}) + "]"));
    InfoPubGuest* guest = pub.GetInfoPubGuest(1, 2);
    ASSERT_TRUE(loadPass("piru_pub_guest", false, "[" + rowJson(guestColumns(1, 2, 6), {}) + "]"));
    EXPECT_EQ(pub.GetInfoPubGuest(1, 2), guest);
    // The refreshed row starts its quests at 6, where the first load had 2, and the values arrive
    // in the guest object already held.
    EXPECT_EQ(guest->getQuest(1), 6);
    EXPECT_EQ(pub.GetInfoPubGuest(1).size(), 2u);
    EXPECT_EQ(pub.GetInfoPubGuest(2).size(), 1u);
    // A type without guests yields an empty list, so callers can loop over the result without a
    // check.
    EXPECT_TRUE(pub.GetInfoPubGuest(3).empty());
}

}  // namespace
