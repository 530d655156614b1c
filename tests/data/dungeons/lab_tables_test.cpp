/*
 * Checks how the lab and raid tables are loaded, looked up, sorted and drawn from at random. The
 * first test gives single rows to the loader kit, with a lookup that fetches the record back and a
 * check of its fields. The fixture tests load several rows at once and look at which record
 * answers and in what order. The whole-pool getter puts buffs in order of rising weight, and that
 * ordered list is what the draw tests work on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/dungeons/dungeon_rows.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "platform/core/random.h"

namespace {

using dungeon_rows::Columns;
using loader_test::rowJson;

// The lookups given to the loader kit leave their manager argument unnamed and come through the
// singleton here, so a row is found only if it was loaded into that same instance.
DungeonTables& labFamily() { return GameManager::getInstance().dungeons(); }

TEST(LabLoaderKitTest, StageBuffAndRaidStage) {
    loader_kit::checkTable<InfoContaminatedLab>(
        {"dungeon_lab_stage", dungeon_rows::labStageColumns(2),
         [](GameManager&) { return labFamily().GetInfoContaminatedLab(2); },
         [](const InfoContaminatedLab& stage) {
             EXPECT_EQ(stage.getLevel(), 40);
             EXPECT_EQ(stage.getEvolutionLevel(), 5);
             EXPECT_EQ(stage.getReinforceLevel(), 7);
             EXPECT_FLOAT_EQ(stage.getVirusDotPer(), 0.02f);
             EXPECT_EQ(stage.getBossHp(0), 1000);
             EXPECT_EQ(stage.getBossHp(3), 6000000000LL) << "beyond 32 bits";
             EXPECT_EQ(stage.getSpywareHp(), 8000);
             EXPECT_FLOAT_EQ(stage.getSpywareShieldHp(), 0.5f);
         }});
    loader_kit::checkTable<InfoContaminatedLabBuff>(
        {"dungeon_lab_buff", dungeon_rows::labBuffColumns(4, "0.3"),
         [](GameManager&) { return labFamily().GetInfoContaminatedLabBuff(4); },
         [](const InfoContaminatedLabBuff& buff) {
             EXPECT_FLOAT_EQ(buff.getBuffVal(), 0.15f);
             EXPECT_FLOAT_EQ(buff.getBuffProb(), 0.3f);
             EXPECT_EQ(buff.getBuffSequence(), 104);
         }});
    // A raid is found by a pair of numbers, so the lookup repeats both values given to the row.
    // With no third argument, the row's except_idx comes out as 3.
    loader_kit::checkTable<InfoGMRaid>({"event_GM_raid", dungeon_rows::gmRaidColumns(2, 3),
                                        [](GameManager&) { return labFamily().GetInfoGMRaid(2, 3); },
                                        [](const InfoGMRaid& raid) {
                                            EXPECT_EQ(raid.getExcept_idx(), 3);
                                            EXPECT_EQ(raid.getFinal_class_idx1(), 2);
                                            EXPECT_EQ(raid.getFinal_class_idx1_name(), "class_knight");
                                            EXPECT_EQ(raid.getFinal_class_idx2(), 4);
                                            EXPECT_EQ(raid.getFinal_class_idx2_name(), "class_archer");
                                            EXPECT_EQ(raid.getDefault_lv(), 50);
                                            EXPECT_EQ(raid.getEvolution_lv(), 6);
                                            EXPECT_EQ(raid.getReinforce_lv(), 8);
                                            // 9000000000 is above 4294967295, so the value needs
                                            // 64 bits all the way from the JSON number to the
                                            // getter.
                                            EXPECT_EQ(raid.getHp(), 9000000000LL);
                                            EXPECT_EQ(raid.getReward_type1(), 1);
                                            EXPECT_EQ(raid.getReward_idx2(), 202);
                                            EXPECT_EQ(raid.getReward_count3(), 60);
                                        }});
}

// The name given to the base is the table that pass() fills; loadPass() names another table for
// one call. In both, true is a full load and false a refresh.
class LabTablesTest : public loader_kit::TableTest {
protected:
    LabTablesTest() : TableTest("dungeon_lab_buff") {}

    // Goes through the whole-pool getter, so the indices come out by rising weight and not in the
    // order the rows were loaded.
    std::vector<int> buffOrder() {
        std::vector<int> order;
        for (const InfoContaminatedLabBuff* buff : tables.GetInfoContaminatedLabBuff().records())
            order.push_back(buff->getBuffIdx());
        return order;
    }

    DungeonTables& tables = manager.dungeons();
};

TEST_F(LabTablesTest, RaidRowsOfTheSamePairAreKeptAndTheFirstIsFound) {
    ASSERT_TRUE(loadPass(
        "event_GM_raid", true,
        dungeon_rows::rows({dungeon_rows::gmRaidColumns(1, 1, 10), dungeon_rows::gmRaidColumns(1, 1, 20)})));
    // Both rows share the pair (1, 1) and stay in the list. The lookup answers with the first,
    // whose except_idx is 10, and a pair with no row gives null instead of a nearby record.
    EXPECT_EQ(tables.gmRaidList.size(), 2u);
    EXPECT_EQ(tables.GetInfoGMRaid(1, 1)->getExcept_idx(), 10);
    EXPECT_EQ(tables.GetInfoGMRaid(1, 2), nullptr);
}

TEST_F(LabTablesTest, WholePoolIsSortedByWeightAndRefreshAppendsAfterIt) {
    ASSERT_TRUE(pass(true, dungeon_rows::rows({dungeon_rows::labBuffColumns(1, "0.6"),
                                               dungeon_rows::labBuffColumns(2, "0.1"),
                                               dungeon_rows::labBuffColumns(3, "0.3")})));
    // Weights 0.1, 0.3 and 0.6 belong to buffs 2, 3 and 1.
    EXPECT_EQ(buffOrder(), (std::vector<int>{2, 3, 1}));
    InfoContaminatedLabBuff* heavy = tables.GetInfoContaminatedLabBuff(1);

    // The unsorted pool is scanned as it stands; a refresh rewrites buff 1 and appends buff 4.
    ASSERT_TRUE(pass(false, dungeon_rows::rows({dungeon_rows::labBuffColumns(1, "0.05"),
                                                dungeon_rows::labBuffColumns(4, "0.2")})));
    // The same pointer shows that the refresh wrote the new weight into the existing record, so
    // pointers held by callers stay good.
    EXPECT_EQ(tables.GetInfoContaminatedLabBuff(1), heavy);
    std::vector<int> raw;
    for (const InfoContaminatedLabBuff* buff : tables.labBuffList.records())
        raw.push_back(buff->getBuffIdx());
    // The list begins 2, 3, 1 and not the loaded 1, 2, 3, so the earlier ordering was done on the
    // list itself. Buff 1 keeps its third place although its weight is now the lowest, until the
    // whole pool is asked for again.
    EXPECT_EQ(raw, (std::vector<int>{2, 3, 1, 4}));
    // The weights are now 0.05, 0.1, 0.2 and 0.3, which moves buff 1 to the front and buff 4 ahead
    // of buff 3.
    EXPECT_EQ(buffOrder(), (std::vector<int>{1, 2, 4, 3}));
}

TEST_F(LabTablesTest, DrawTakesTheFirstIntervalHoldingR) {
    ASSERT_TRUE(pass(true, dungeon_rows::rows({dungeon_rows::labBuffColumns(1, "0.6"),
                                               dungeon_rows::labBuffColumns(2, "0.1"),
                                               dungeon_rows::labBuffColumns(3, "0.3")})));
    const std::vector<InfoContaminatedLabBuff*> sorted = tables.GetInfoContaminatedLabBuff().records();
    // Step 0 tests [0.1, 0.3], step 1 tests [0.4, 0.9].
    const struct {
        float r;
        int buffIdx;  // 0: the uniform pick
    } cases[] = {{0.2f, 2}, {0.1f, 2}, {0.3f, 2}, {0.5f, 3}, {0.9f, 3}, {0.05f, 0}, {0.35f, 0}, {0.95f, 0}};
    // Both ends of an interval count as inside, as 0.1, 0.3 and 0.9 show. The values 0.05, 0.35
    // and 0.95 lie below, between and above the two intervals, and neither interval yields buff 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        if (c.buffIdx != 0) {
            ASSERT_NE(DungeonTables::ChooseLabBuff(sorted, c.r), nullptr);
            EXPECT_EQ(DungeonTables::ChooseLabBuff(sorted, c.r)->getBuffIdx(), c.buffIdx);
            continue;
        }
        // Uniform over all three: each shows up over enough draws.
        platform::Random::seedEngine(7);
        // Four slots let a buff index of 1 to 3 be used directly; slot 0 stays empty.
        std::vector<int> seen(4, 0);
        for (int draw = 0; draw < 300; ++draw)
            ++seen[DungeonTables::ChooseLabBuff(sorted, c.r)->getBuffIdx()];
        EXPECT_GT(seen[1], 0);
        EXPECT_GT(seen[2], 0);
        EXPECT_GT(seen[3], 0);
    }
}

TEST_F(LabTablesTest, DrawOverOneOrNoBuff) {
    // With no rows loaded there is nothing to pick, and the draw answers null.
    EXPECT_EQ(tables.GetInfoContaminatedLabBuffRandom(), nullptr);
    ASSERT_TRUE(pass(true, dungeon_rows::rows({dungeon_rows::labBuffColumns(5, "0.0")})));
    platform::Random::srand(3);
    for (int draw = 0; draw < 5; ++draw) {
        // Each round draws twice, once for the null check and once for the index, so ten draws
        // must all give the single buff, even with a weight of 0.
        ASSERT_NE(tables.GetInfoContaminatedLabBuffRandom(), nullptr);
        EXPECT_EQ(tables.GetInfoContaminatedLabBuffRandom()->getBuffIdx(), 5);
    }
}

}  // namespace
