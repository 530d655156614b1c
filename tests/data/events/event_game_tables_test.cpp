/*
 * Tests the tables for event votes, board slots, hand game rewards, minimap tiles, roulette slots
 * and tree decorations. One test compares freshly loaded rows with their getters, and the others
 * follow rows through later loads. A load with update set rewrites the record with the same key,
 * or adds one if there is none, while a load without it adds a record even if the key is taken.
 * Flags that belong to the player stay on a record through updates and are gone after
 * loader_kit::reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/events/event_rows.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_hand.h"
#include "data/events/info_event_marble.h"
#include "data/events/info_event_tile_map.h"
#include "data/events/info_event_tile_map_data.h"
#include "data/events/info_event_tile_map_reward.h"
#include "data/events/info_event_vote.h"
#include "data/events/info_roulette.h"
#include "data/events/info_tree_decoration.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

using loader_test::Columns;
using loader_test::rowJson;

EventTables& gameTables() { return GameManager::getInstance().events(); }

class EventGameTablesTest : public loader_kit::TableTest {
protected:
    // The empty name leaves the base without a table of its own, so each test names the table in
    // its load call.
    EventGameTablesTest() : TableTest("") {}

    // Loads a single row, with changes replacing some of its columns, and drains the queued main
    // thread work before returning. The result is the loader's own answer, taken before the drain.
    // This hides the base class's load.
    bool load(const std::string& name, bool update, const Columns& row, const Columns& changes = {}) {
        const bool accepted = loader_kit::loadRow(name, update, rowJson(row, changes));
        loader_kit::drain();
        return accepted;
    }

    EventTables& tables = gameTables();
};

TEST_F(EventGameTablesTest, LoaderKits) {
    loader_kit::checkTable<InfoEventVote>({
        "event_vote",
        event_rows::vote(2, 1),
        [](GameManager&) { return gameTables().GetEventVote(2, 1); },
        [](const InfoEventVote& r) {
            EXPECT_EQ((std::vector<int>{r.getDay(), r.getIdx(), r.getType()}), (std::vector<int>{2, 1, 1}));
            EXPECT_EQ((std::vector<std::string>{r.getQuestion(), r.getAnswer1(), r.getAnswer2()}),
                      (std::vector<std::string>{"vote_question_1", "vote_answer_1", "vote_answer_2"}));
        },
    });
    loader_kit::checkTable<InfoEventMarble>({
        "event_zub_board_game",
        event_rows::boardSlot(2, 5),
        [](GameManager&) { return gameTables().GetEventMarble(2, 5); },
        [](const InfoEventMarble& r) {
            EXPECT_EQ((std::vector<int>{r.getGroupIdx(), r.getSlotIdx(), r.getSlotType()}),
                      (std::vector<int>{2, 5, 2}));
            // Reward n holds type n, idx 100 + n and count 10 * n, so reward 2 must read 2, 102
            // and 20.
            for (int n = 1; n <= InfoEventMarble::kRewards; ++n) {
                EXPECT_EQ((std::vector<int>{r.getRewardType(n), r.getRewardIdx(n), r.getRewardCount(n)}),
                          (std::vector<int>{n, 100 + n, 10 * n}))
                    << n;
            }
        },
        loader_kit::Rules()
            .nullable("reward_type%d", 1, 3)
            .nullable("reward_idx%d", 1, 3)
            .nullable("reward_count%d", 1, 3),
    });
    loader_kit::checkTable<InfoEventHand>({
        "event_hand_game_reward",
        event_rows::handSlot(6),
        [](GameManager&) { return gameTables().GetEventHand(6); },
        [](const InfoEventHand& r) {
            EXPECT_EQ((std::vector<int>{r.getMissionType(), r.getIndex(), r.getMissionCount(),
                                        r.getRewardType(), r.getRewardIndex(), r.getRewardCount()}),
                      (std::vector<int>{3, 6, 4, 1, 2, 60}));
            EXPECT_FLOAT_EQ(r.getRewardProb(), 0.25f);
        },
    });
    loader_kit::checkTable<InfoEventTileMap>({
        "event_minimap_tile",
        event_rows::tile(11),
        [](GameManager&) { return gameTables().GetInfoEventTileMap(11); },
        [](const InfoEventTileMap& r) {
            EXPECT_EQ((std::vector<int>{r.getIdx(), r.getObjNum(), r.getTileNum(), r.getFIdx(), r.getMIdx1(),
                                        r.getMIdx2(), r.getMIdx3()}),
                      (std::vector<int>{11, 20101, 201, 9, 9001, 9002, 9003}));
            // A newly loaded tile starts as not cleared; the flag changes through setIsClear.
            EXPECT_FALSE(r.getIsClear());
        },
    });
    loader_kit::checkTable<InfoEventTileMapReward>({
        "event_minimap_reward",
        event_rows::tileReward(3),
        [](GameManager&) { return gameTables().GetInfoEventTileMapReward(3); },
        [](const InfoEventTileMapReward& r) {
            EXPECT_EQ((std::vector<int>{r.getIdx(), r.getType(), r.getRewardType(), r.getRewardIdx(),
                                        r.getRewardCount()}),
                      (std::vector<int>{3, 2, 1, 2, 70}));
        },
    });
    loader_kit::checkTable<InfoEventTileMapData>({
        "event_minimap_level",
        event_rows::tileLevel(2),
        [](GameManager&) { return gameTables().GetInfoEventTileMapData(2); },
        [](const InfoEventTileMapData& r) {
            EXPECT_EQ((std::vector<int>{r.getIdx(), r.getMLevel(), r.getMELevel(), r.getMRLevel()}),
                      (std::vector<int>{2, 40, 3, 6}));
        },
    });
    loader_kit::checkTable<InfoRoulette>({
        "event_roulette_probability",
        event_rows::rouletteSlot(2, 4),
        [](GameManager&) { return gameTables().GetInfoRoulette(2, 4); },
        [](const InfoRoulette& r) {
            // The row also carries event 55, but the lookup needs just the type and the slot
            // number.
            EXPECT_EQ((std::vector<int>{r.getEventidx(), r.getType(), r.getIdx(), r.getRewardType(),
                                        r.getRewardIdx(), r.getRewardCount()}),
                      (std::vector<int>{55, 2, 4, 1, 2, 80}));
            EXPECT_FLOAT_EQ(r.getProb(), 0.125f);
        },
    });
    loader_kit::checkTable<InfoTreeDecoration>({
        "event_tree_decoration",
        event_rows::decoration(7),
        [](GameManager&) { return gameTables().GetInfoTreeDecoration(7); },
        [](const InfoTreeDecoration& r) {
            // The y position is -12, so the column has to be read as a signed number.
            EXPECT_EQ(
                (std::vector<int>{r.getIdx(), r.getPosX(), r.getPosY(), r.getCostItemIdx(), r.getCostCount(),
                                  r.getRewardType1(), r.getRewardIdx1(), r.getRewardCount1(),
                                  r.getRewardType2(), r.getRewardIdx2(), r.getRewardCount2()}),
                (std::vector<int>{7, 40, -12, 1601, 3, 1, 2, 90, 4, 1501, 1}));
            EXPECT_EQ(r.getImg(), "tree_deco_1");
            EXPECT_FALSE(r.getRewardState());
        },
    });
}

TEST_F(EventGameTablesTest, BoardSlotRewardsMayBeNullButNotMissing) {
    // Null makes reward_type2 read 0 and leaves the rest of reward 2 alone: its idx is still 102.
    ASSERT_TRUE(load("event_zub_board_game", false, event_rows::boardSlot(1, 1), {{"reward_type2", "null"}}));
    const InfoEventMarble* slot = tables.GetEventMarble(1, 1);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ((std::vector<int>{slot->getRewardType(1), slot->getRewardType(2), slot->getRewardType(3)}),
              (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(slot->getRewardIdx(2), 102);

    Columns lacking = event_rows::boardSlot(1, 2);
    // Here the column is taken out instead of set to null. The loader then rejects the row, names
    // the column in its message and keeps no slot.
    std::erase_if(lacking, [](const auto& column) { return column.first == "reward_type2"; });
    EXPECT_FALSE(load("event_zub_board_game", false, lacking));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[reward_type2] is Not Found, version 9300");
    EXPECT_EQ(tables.GetEventMarble(1, 2), nullptr);
}

// The cleared and reward-taken flags are the player's: a refresh rewrites the columns of the tile
// and the decoration but leaves the flags the screens set from the server's event state.
TEST_F(EventGameTablesTest, RefreshKeepsThePlayersClearedAndRewardFlags) {
    // Tile 1 will be cleared and tile 2 stays open, so a refresh that set the flag on the wrong
    // tile, or on both, would show.
    ASSERT_TRUE(load("event_minimap_tile", false, event_rows::tile(1)));
    ASSERT_TRUE(load("event_minimap_tile", false, event_rows::tile(2)));
    ASSERT_TRUE(load("event_tree_decoration", false, event_rows::decoration(1)));
    // These pointers are used again after the updates, which works because an update rewrites the
    // record in place.
    InfoEventTileMap* cleared = tables.GetInfoEventTileMap(1);
    InfoEventTileMap* open = tables.GetInfoEventTileMap(2);
    InfoTreeDecoration* taken = tables.GetInfoTreeDecoration(1);
    cleared->setIsClear(true);
    taken->setRewardState(true);

    // One column changes along with the refresh, which tells a rewritten record from a skipped
    // row: f_idx must become 12 while the tile stays cleared.
    ASSERT_TRUE(load("event_minimap_tile", true, event_rows::tile(1), {{"f_idx", "12"}}));
    ASSERT_TRUE(load("event_minimap_tile", true, event_rows::tile(2)));
    ASSERT_TRUE(load("event_tree_decoration", true, event_rows::decoration(1), {{"cost_count", "8"}}));
    EXPECT_EQ(tables.GetInfoEventTileMap(1), cleared);
    EXPECT_EQ(tables.tileMapList.size(), 2u);
    EXPECT_EQ(cleared->getFIdx(), 12);
    EXPECT_TRUE(cleared->getIsClear());
    EXPECT_FALSE(open->getIsClear());
    EXPECT_EQ(tables.GetInfoTreeDecoration(1), taken);
    EXPECT_EQ(taken->getCostCount(), 8);
    EXPECT_TRUE(taken->getRewardState());

    // A new load of the tables starts every tile open and every reward untaken.
    loader_kit::reset();
    // After the reset the records are looked up again. The pointers taken above belong to the
    // earlier load and must not be used any more.
    ASSERT_TRUE(load("event_minimap_tile", false, event_rows::tile(1)));
    ASSERT_TRUE(load("event_tree_decoration", false, event_rows::decoration(1)));
    EXPECT_FALSE(tables.GetInfoEventTileMap(1)->getIsClear());
    EXPECT_FALSE(tables.GetInfoTreeDecoration(1)->getRewardState());
}

TEST_F(EventGameTablesTest, RouletteSlotsAreKnownByTypeAndNumber) {
    ASSERT_TRUE(load("event_roulette_probability", false, event_rows::rouletteSlot(1, 1)));
    ASSERT_TRUE(load("event_roulette_probability", false, event_rows::rouletteSlot(1, 2)));
    InfoRoulette* first = tables.GetInfoRoulette(1, 1);
    // Slot 1 of type 1 exists, so this update rewrites it. Slot 1 of type 2 does not, so the next
    // update adds it and the list ends with 3 slots.
    ASSERT_TRUE(
        load("event_roulette_probability", true, event_rows::rouletteSlot(1, 1), {{"reward_count", "81"}}));
    ASSERT_TRUE(load("event_roulette_probability", true, event_rows::rouletteSlot(2, 1)));

    EXPECT_EQ(tables.GetInfoRoulette().size(), 3u);
    EXPECT_EQ(tables.GetInfoRoulette(1, 1), first);
    EXPECT_EQ(first->getRewardCount(), 81);
    // Given just a type, the lookup returns the first slot loaded for it.
    EXPECT_EQ(tables.GetInfoRoulette(1), first);
    EXPECT_EQ(tables.GetInfoRoulette(2)->getType(), 2);
    EXPECT_EQ(tables.GetInfoRoulette(3), nullptr);
    // Slots 1 and 2 come back in load order. A type without slots gives an empty vector here,
    // where the lookup of a single slot gives null.
    const std::vector<InfoRoulette*> typeOne = tables.GetInfoRouletteType(1);
    ASSERT_EQ(typeOne.size(), 2u);
    EXPECT_EQ(typeOne[0], first);
    EXPECT_EQ(typeOne[1]->getIdx(), 2);
    EXPECT_TRUE(tables.GetInfoRouletteType(3).empty());
}

TEST_F(EventGameTablesTest, KeyedRefreshRewritesInPlaceAndAFullLoadKeepsEveryRow) {
    struct Case {
        std::string table;
        Columns row;
        Columns change;
        // A plain function pointer, to which a lambda converts only if it captures nothing. That
        // is why the cases go through gameTables() and not through the fixture's tables member.
        std::size_t (*count)();
    };
    // Each change touches a column outside the key, such as the type of a vote or the m_level of a
    // tile level, so the update still matches the record loaded first.
    const std::vector<Case> cases = {
        {"event_vote", event_rows::vote(1, 1), {{"type", "2"}}, [] { return gameTables().voteList.size(); }},
        {"event_zub_board_game",
         event_rows::boardSlot(1, 1),
         {{"slot_type", "3"}},
         [] { return gameTables().marbleList.size(); }},
        {"event_hand_game_reward",
         event_rows::handSlot(1),
         {{"mission_count", "8"}},
         [] { return gameTables().handList.size(); }},
        {"event_minimap_reward",
         event_rows::tileReward(1),
         {{"reward_count", "71"}},
         [] { return gameTables().tileMapRewardList.size(); }},
        {"event_minimap_level",
         event_rows::tileLevel(1),
         {{"m_level", "41"}},
         [] { return gameTables().tileMapDataList.size(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Starts the case from empty tables, so the counts of 1 and 2 come from its own loads.
        loader_kit::reset();
        ASSERT_TRUE(load(c.table, false, c.row));
        ASSERT_TRUE(load(c.table, true, c.row, c.change));
        EXPECT_EQ(c.count(), 1u);
        // Without update the row is added and its key is not searched for, so the same key now has
        // two records: the count was 1 after the update and is 2 here.
        ASSERT_TRUE(load(c.table, false, c.row, c.change));
        EXPECT_EQ(c.count(), 2u);
    }
    // With two votes of the same day and number, the lookup finds the first.
    loader_kit::reset();
    ASSERT_TRUE(load("event_vote", false, event_rows::vote(1, 1, "first")));
    ASSERT_TRUE(load("event_vote", false, event_rows::vote(1, 1, "second")));
    // Both votes are stored under day 1 and number 1, so the later one cannot be reached through
    // this lookup.
    EXPECT_EQ(tables.GetEventVote(1, 1)->getQuestion(), "first");
    EXPECT_EQ(tables.GetEventVote(1, 2), nullptr);
}

}  // namespace
