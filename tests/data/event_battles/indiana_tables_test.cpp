/*
 * Loads rows into the three event_indiana tables (stages, tiles and buffs) and reads them back
 * through the EventBattleTables of the GameManager singleton. Rows start as column and value
 * pairs, become JSON and go in one at a time or as a whole file. A first pass adds records, and a
 * refresh must then find and rewrite them in place. The boss lookup asks a replaceable function
 * which bosses exist, so the fixture swaps that function and restores it when the test ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/event_battles/event_battle_rows.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_indiana_buff.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

namespace battle_rows = event_battle_rows;

EventBattleTables& indianaTables() { return GameManager::getInstance().eventBattles(); }

class IndianaTablesTest : public loader_kit::TableTest {
protected:
    IndianaTablesTest() : TableTest("event_indiana_main") {}

    void TearDown() override {
        // Runs only if knowBosses saved something. The function lives in the shared tables, not in
        // the fixture, so one left in place would change the boss lookup for later tests.
        if (previousBosses) tables.SetBossKnown(std::move(*previousBosses));
        TableTest::TearDown();
    }

    // The boss table holds these indices, until the test ends.
    void knowBosses(std::set<int> bosses) {
        // SetBossKnown hands back the function it replaces, which is kept for TearDown. Call this
        // at most once in a test: a second call would save the first call's lambda, and the
        // original would be lost. The set moves into the lambda and lives as long as it does.
        previousBosses =
            tables.SetBossKnown([bosses = std::move(bosses)](int idx) { return bosses.count(idx) > 0; });
    }

    // A stage whose boss slots, monsters 6 to 10, hold these values.
    bool loadStage(int stage, const std::vector<int>& bossSlots) {
        // Entry i replaces column m(6 + i), so five values fill m6 to m10. A shorter list would
        // leave the builder's own monsters in the remaining slots.
        loader_test::Columns slots;
        for (std::size_t i = 0; i < bossSlots.size(); ++i) {
            slots.emplace_back("m" + std::to_string(6 + i), std::to_string(bossSlots[i]));
        }
        return load(false, loader_test::rowJson(battle_rows::indianaStage(stage), slots));
    }

    std::optional<EventBattleTables::BossKnown> previousBosses;
    EventBattleTables& tables = indianaTables();
};

TEST_F(IndianaTablesTest, LoaderKits) {
    loader_kit::checkTable<InfoIndianaMain>({
        "event_indiana_main",
        battle_rows::indianaStage(2),
        [](GameManager&) { return indianaTables().GetInfoIndianaMain(2); },
        [](const InfoIndianaMain& r) {
            EXPECT_EQ((std::vector<int>{r.getStageIdx(), r.getKeyNum(), r.getLevel(), r.getELevel(),
                                        r.getRLevel(), r.getHPBoost()}),
                      (std::vector<int>{2, 6, 60, 8, 4, 30}));
            EXPECT_FLOAT_EQ(r.getTime(), 90.5f);
            EXPECT_FALSE(r.getOpened());
            for (int n = 1; n <= 10; ++n) EXPECT_EQ(r.getMonster(n), 2500 + n) << n;
        },
    });
    loader_kit::checkTable<InfoIndianaRandom>({
        "event_indiana_random",
        battle_rows::indianaTile(2, 3, 4),
        [](GameManager&) { return indianaTables().GetInfoIndianaRandom(2, 3, 4); },
        [](const InfoIndianaRandom& r) {
            EXPECT_EQ((std::vector<int>{r.getStageIdx(), r.getGroup(), r.getTileNum(), r.getTileType(),
                                        r.getFIdx()}),
                      (std::vector<int>{2, 3, 4, 2, 41}));
            for (int n = 1; n <= 3; ++n) {
                SCOPED_TRACE(n);
                // The base tells the columns apart and n the reward slot: slot 2 must read 12, 102
                // and 1002.
                EXPECT_EQ((std::vector<int>{r.getRewardType(n), r.getRewardIdx(n), r.getRewardCount(n)}),
                          (std::vector<int>{10 + n, 100 + n, 1000 + n}));
            }
        },
    });
    loader_kit::checkTable<InfoIndianaBuff>({
        "event_indiana_buff",
        battle_rows::indianaBuff(7, "0.15"),
        [](GameManager&) {
            return indianaTables().indianaBuffList.find(
                [](const InfoIndianaBuff& buff) { return buff.getBuffIdx() == 7; });
        },
        [](const InfoIndianaBuff& r) {
            EXPECT_EQ(r.getNum(), 1);
            EXPECT_FLOAT_EQ(r.getBuffVal(), 0.15f);
            EXPECT_FLOAT_EQ(r.getBuffProb(), 0.25f);
        },
    });
}

TEST_F(IndianaTablesTest, TheBossIsTheFirstKnownSlotOtherThanTheExcludedOne) {
    knowBosses({3001, 3002, 3003});
    // In stage 1, the values 0 and 4999 are not in the known set, so 3002 wins. Without 3002 the
    // next known slot gives 3003, and without 3003 the answer is 3002 again. Stage 2 has no known
    // slot, and stage 3 has only 3001.
    ASSERT_TRUE(loadStage(1, {0, 4999, 3002, 3003, 3001}));
    ASSERT_TRUE(loadStage(2, {0, -5, 4999, 0, 0}));
    ASSERT_TRUE(loadStage(3, {3001, 0, 0, 0, 0}));
    struct Case {
        int stage;
        int excluded;
        int boss;
    };
    // Excluding -1 rules nothing out, as no known boss has that index. The answer is 100 when no
    // slot is left: stage 2, stage 3 without 3001, and stage 9, which was not loaded.
    const Case cases[] = {
        {1, -1, 3002}, {1, 3002, 3003}, {1, 3003, 3002}, {2, -1, 100},
        {3, -1, 3001}, {3, 3001, 100},  {9, -1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " without " + std::to_string(c.excluded));
        EXPECT_EQ(tables.GetIndianaMainBossIdx(c.stage, c.excluded), c.boss);
    }

    // Without the boss table no slot names a boss.
    tables.SetBossKnown({});
    EXPECT_EQ(tables.GetIndianaMainBossIdx(1, -1), EventBattleTables::kNoIndianaBoss);
}

TEST_F(IndianaTablesTest, TilesAreFoundByStageGroupAndNumber) {
    // Group 2 of stage 1 sits between the two tiles of group 1, and stage 2 repeats group 1, so
    // the list lookup has to compare both stage and group.
    ASSERT_TRUE(loadPass("event_indiana_random", true,
                         battle_rows::file({battle_rows::indianaTile(1, 1, 1), battle_rows::indianaTile(1, 2, 1),
                                     battle_rows::indianaTile(1, 1, 2), battle_rows::indianaTile(2, 1, 1)})));
    const std::vector<InfoIndianaRandom*> layout = tables.GetInfoIndianaRandom(1, 1);
    ASSERT_EQ(layout.size(), 2u);
    EXPECT_EQ(layout[0], tables.GetInfoIndianaRandom(1, 1, 1));
    EXPECT_EQ(layout[1], tables.GetInfoIndianaRandom(1, 1, 2));
    EXPECT_TRUE(tables.GetInfoIndianaRandom(3, 1).empty());
    // Stage 1, group 2 and tile 2 each occur in some row, but not together. A single lookup then
    // gives null, where the list lookup above gives an empty vector.
    EXPECT_EQ(tables.GetInfoIndianaRandom(1, 2, 2), nullptr);
}

// A refresh rewrites stages, tiles and buffs in place, so none is added twice and the player's
// opened flags stay.
TEST_F(IndianaTablesTest, ARefreshNeverAddsRowsAgainAndKeepsOpenedFlags) {
    const std::string stages = battle_rows::file({battle_rows::indianaStage(1), battle_rows::indianaStage(2)});
    const std::string tiles = battle_rows::file({battle_rows::indianaTile(1, 1, 1), battle_rows::indianaTile(1, 1, 2)});
    // Two buffs share index 1, so the index alone does not identify a record. Both must be kept,
    // and the refresh must pair the second row with the second record.
    const std::string buffs =
        battle_rows::file({battle_rows::indianaBuff(1, "0.1"), battle_rows::indianaBuff(1, "0.2"), battle_rows::indianaBuff(2, "0.3")});
    // pass and loadPass take true for a full load and false for a refresh, the reverse of the
    // update flag of load and loadRow.
    ASSERT_TRUE(pass(true, stages));
    ASSERT_TRUE(loadPass("event_indiana_random", true, tiles));
    ASSERT_TRUE(loadPass("event_indiana_buff", true, buffs));
    tables.GetInfoIndianaMain(2)->setOpened(true);
    tables.GetInfoIndianaRandom(1, 1, 2)->setOpened(true);
    const std::vector<InfoIndianaBuff*> buffRecords = tables.indianaBuffList.records();

    for (int refresh = 0; refresh < 2; ++refresh) {
        ASSERT_TRUE(pass(false, stages));
        ASSERT_TRUE(loadPass("event_indiana_random", false, tiles));
        ASSERT_TRUE(loadPass("event_indiana_buff", false,
                             battle_rows::file({battle_rows::indianaBuff(1, "0.1"), battle_rows::indianaBuff(1, "0.5"),
                                         battle_rows::indianaBuff(2, "0.3")})));
    }
    EXPECT_EQ(tables.indianaMainList.size(), 2u);
    EXPECT_EQ(tables.indianaRandomList.size(), 2u);
    EXPECT_EQ(tables.indianaBuffList.records(), buffRecords);
    EXPECT_FLOAT_EQ(buffRecords[1]->getBuffVal(), 0.5f);
    EXPECT_TRUE(tables.GetInfoIndianaMain(2)->getOpened());
    EXPECT_FALSE(tables.GetInfoIndianaMain(1)->getOpened());
    EXPECT_TRUE(tables.GetInfoIndianaRandom(1, 1, 2)->getOpened());
}

TEST_F(IndianaTablesTest, ARowThatFailsPartWayLeavesNoRecord) {
    struct Case {
        const char* table;
        loader_test::Columns row;
        const char* missing;
        // A function and not a number, because the size must be read after the failed load.
        std::function<std::size_t()> size;
    };
    const Case cases[] = {
        {"event_indiana_random", battle_rows::indianaTile(1, 1, 1), "reward3_count",
         [this] { return tables.indianaRandomList.size(); }},
        {"event_indiana_main", battle_rows::indianaStage(1), "m10",
         [this] { return tables.indianaMainList.size(); }},
        {"event_indiana_buff", battle_rows::indianaBuff(1, "0.1"), "buff_prob",
         [this] { return tables.indianaBuffList.size(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        loader_test::Columns lacking = c.row;
        std::erase_if(lacking, [&c](const auto& column) { return column.first == c.missing; });
        EXPECT_FALSE(loader_kit::loadRow(c.table, false, loader_test::rowJson(lacking, {})));
        EXPECT_EQ(manager.getLoadErrorMessage(),
                  std::string("[") + c.missing + "] is Not Found, version 9300");
        // The list was empty before, so 0 shows that the failed row left no half-filled record
        // behind.
        EXPECT_EQ(c.size(), 0u);
    }
}

}  // namespace
