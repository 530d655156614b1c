/*
 * Tests the loaders and lookups of the skill tables beside the plain skill lists: boss flows, job
 * skills, enforcement, passives and random skills. Builder functions make one valid row per table,
 * and the first test sends these rows through the shared loader checks. The fixture tests then
 * load changed, incomplete or repeated rows through load, loadInto or loadPass and read the
 * results back from the shared SkillTables. They pin down what identifies a record, what a refresh
 * rewrites, and how values and prices follow the level. The last test follows loaded passives into
 * the equipment tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/skills/info_boss_skill_flow.h"
#include "data/skills/info_character_passive.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/info_enforce_skill.h"
#include "data/skills/info_job_skill.h"
#include "data/skills/skill_rows.h"
#include "data/skills/skill_tables.h"
#include "data/skills/struct_job_skill.h"

namespace {

using loader_test::Columns;

// Values are raw JSON text, which is why strings bring their own quotes. The first seven columns,
// up to value_add, are shared with the second job table, and jobSkill2Columns relies on that
// order.
Columns jobSkillColumns(int jobType, int passive) {
    return {{"job_skill", std::to_string(passive)},
            {"name", "\"job_name\""},
            {"desc", "\"job_desc\""},
            {"job_type", std::to_string(jobType)},
            {"max_lv", "10"},
            {"value", "0.5"},
            {"value_add", "0.25"},
            {"gold", "100"},
            {"gold_add", "30"},
            {"point", "4"},
            {"point_add", "2"}};
}

Columns jobSkill2Columns(int jobType, int passive) {
    Columns row = jobSkillColumns(jobType, passive);
    // Cuts off gold, gold_add, point and point_add, so the second table's row is priced by the
    // star columns alone. A column inserted before value_add would shift this cut.
    row.resize(7);
    row.emplace_back("star", "5");
    row.emplace_back("star_add", "3");
    return row;
}

Columns passiveColumns(int idx) {
    return {{"idx", std::to_string(idx)},
            {"rare", "\"rare_1\""},
            {"desc", "\"passive_desc\""},
            {"info", "\"passive_info\""},
            {"prob", "0.5"},
            {"min", "1"},
            {"max", "5"},
            {"mon_prob", "0.25"},
            {"mon_min", "2"},
            {"mon_add", "0.125"}};
}

// idx and effect together identify a record, while num is plain data. All three are parameters so
// that tests can vary them independently.
Columns randomColumns(int idx, int num, int effect) {
    return {{"idx", std::to_string(idx)}, {"num", std::to_string(num)}, {"effect", std::to_string(effect)},
            {"effect_continue", "3"},     {"effect_value", "1.5"},      {"effect_value_add", "0.5"}};
}

Columns enforceColumns(int idx) {
    return {{"idx", std::to_string(idx)}, {"effect1", "406"},       {"add_value", "0.5"},
            {"effect_time1", "2"},        {"effect_value1", "1.5"}, {"effect_value_add1", "0.25"}};
}

TEST(SkillExtraTableLoaders, LoaderKitForFlowsJobsEnforcePassivesAndRandomSkills) {
    // The arguments are the table name, a valid row, the lookup that finds its record, the
    // expected field values and, where needed, the columns that may be null.
    loader_kit::checkTable<InfoBossSkillFlow>({
        "boss_skill_flow",
        skill_rows::flow(9001, {1, 2, 0, 3}),
        [](GameManager& m) { return m.skills().GetBossSkillFlow(9001); },
        [](const InfoBossSkillFlow& r) {
            EXPECT_EQ(r.getIdx(), 9001);
            // Steps count from 0 here but from 1 in the column names. The slots {1, 2, 0, 3} fill
            // order1 to order4, so the last used step is index 3 and the gap at index 2 doesn't
            // end the flow.
            EXPECT_EQ(r.getOrderMax(), 3);
            EXPECT_EQ(r.getOrderIdx(1), 2);
            EXPECT_EQ(r.getOrderIdx(2), 0);
            // Index 9 is the column order10_time, which the row builder sets to 10.5.
            EXPECT_FLOAT_EQ(r.getOrderTime(9), 10.5f);
        },
        loader_kit::Rules().nullable("order%d_idx", 1, 10).nullable("order%d_time", 1, 10),
    });
    loader_kit::checkTable<InfoJobSkill>({
        "character_job_skill",
        jobSkillColumns(2, 1101),
        [](GameManager& m) { return m.skills().GetJobSkillInfo(2, 1101); },
        [](const InfoJobSkill& r) {
            EXPECT_EQ(r.getJobSkill(), 1101);
            EXPECT_EQ(r.getNameKey(), "job_name");
            EXPECT_EQ(r.getDescKey(), "job_desc");
            EXPECT_EQ(r.getJobType(), 2);
            EXPECT_EQ(r.getMaxLevel(), 10);
            EXPECT_FLOAT_EQ(r.getValue(), 0.5f);
            EXPECT_FLOAT_EQ(r.getValueAdd(), 0.25f);
            EXPECT_EQ(r.getPrice1(), 100);
            EXPECT_EQ(r.getPrice1Add(), 30);
            EXPECT_EQ(r.getPrice2(), 4);
            EXPECT_EQ(r.getPrice2Add(), 2);
        },
    });
    loader_kit::checkTable<InfoJobSkill>({
        "character_job_skill2",
        jobSkill2Columns(3, 1201),
        [](GameManager& m) { return m.skills().GetJobSkillInfo2(3, 1201); },
        [](const InfoJobSkill& r) {
            // The star columns land in the first price. With no point columns in this table, the
            // second price is 0 at level 7 too.
            EXPECT_EQ(r.getPrice1(), 5);
            EXPECT_EQ(r.getPrice1Add(), 3);
            EXPECT_EQ(r.getPrice2(), 0);
            EXPECT_EQ(r.getPrice2(7), 0);
        },
    });
    loader_kit::checkTable<InfoEnforceSkill>({
        "character_enforce_skill",
        enforceColumns(12),
        [](GameManager& m) { return m.skills().GetInfoEnforceSkill(12); },
        [](const InfoEnforceSkill& r) {
            EXPECT_EQ(r.getIdx(), 12);
            EXPECT_EQ(r.getEffectIdx(), 406);
            EXPECT_FLOAT_EQ(r.getAddValue(), 0.5f);
            EXPECT_FLOAT_EQ(r.getEffectTime(), 2.0f);
            EXPECT_FLOAT_EQ(r.getEffectValue(), 1.5f);
            EXPECT_FLOAT_EQ(r.getEffectAddValue(), 0.25f);
        },
    });
    // Two tables share one record type, so the case pairs a table name with the member function
    // that searches its list. A loader that filed into the wrong list would fail the lookup.
    struct PassiveCase {
        const char* table;
        InfoCharacterPassive* (SkillTables::*lookup)(int) const;
    };
    for (const PassiveCase& c :
         {PassiveCase{"character_passive_skill", &SkillTables::GetCharacterPassive},
          PassiveCase{"legend_character_passive_skill", &SkillTables::GetLegendCharacterPassive}}) {
        SCOPED_TRACE(c.table);
        loader_kit::checkTable<InfoCharacterPassive>({
            c.table,
            passiveColumns(2601),
            [&c](GameManager& m) { return (m.skills().*c.lookup)(2601); },
            [](const InfoCharacterPassive& r) {
                EXPECT_EQ(r.getIdx(), 2601);
                EXPECT_EQ(r.getRare(), "rare_1");
                EXPECT_EQ(r.getDesc(), "passive_desc");
                EXPECT_EQ(r.getInfo(), "passive_info");
                EXPECT_FLOAT_EQ(r.getProb(), 0.5f);
                EXPECT_FLOAT_EQ(r.getMin(), 1.0f);
                EXPECT_FLOAT_EQ(r.getMax(), 5.0f);
                EXPECT_FLOAT_EQ(r.getMonProb(), 0.25f);
                EXPECT_FLOAT_EQ(r.getMonMin(), 2.0f);
                EXPECT_FLOAT_EQ(r.getMonAdd(), 0.125f);
            },
        });
    }
    loader_kit::checkTable<InfoCharacterRandomSkill>({
        "character_random_skill",
        randomColumns(7, 1, 301),
        [](GameManager& m) { return m.skills().GetCharacterRandomSkill(7, 301); },
        [](const InfoCharacterRandomSkill& r) {
            EXPECT_EQ(r.getIdx(), 7);
            EXPECT_EQ(r.getNum(), 1);
            EXPECT_EQ(r.getEffect(), 301);
            EXPECT_EQ(r.getEffectContinue(), 3);
            EXPECT_FLOAT_EQ(r.getEffectValue(), 1.5f);
            EXPECT_FLOAT_EQ(r.getEffectValueAdd(), 0.5f);
        },
    });
}

// load goes to boss_skill_flow, the table named in the constructor. Rows for other tables have to
// go through loadInto.
class SkillExtraTablesTest : public loader_kit::TableTest {
protected:
    SkillExtraTablesTest() : TableTest("boss_skill_flow") {}

    // The result is kept before drain runs, so callers get the verdict on the row itself.
    bool loadInto(const std::string& name, bool update, const std::string& json) {
        const bool accepted = loader_kit::loadRow(name, update, json);
        loader_kit::drain();
        return accepted;
    }

    // Binding to manager works because the base class is constructed before this member is
    // initialised.
    SkillTables& skills = manager.skills();
};

// The result is the highest zero-based step with a positive slot. {0, 0, 0, 0, 0, 0, 0, 0, 0, 4}
// gives 9, and {2, -1} gives 0 because a negative slot doesn't count as a skill. A flow using just
// its first step and an empty flow both give 0, so 0 doesn't tell them apart.
TEST_F(SkillExtraTablesTest, FlowOrderMaxIsTheLastStepThatUsesASkill) {
    struct Case {
        std::initializer_list<int> slots;
        int orderMax;
    };
    const Case cases[] = {
        {{1, 2, 0, 3}, 3}, {{1}, 0}, {{}, 0}, {{0, 0, 0, 0, 0, 0, 0, 0, 0, 4}, 9}, {{2, -1}, 0}};
    // Cases get the boss indexes 1 to 5 in order. The refresh below depends on the first case,
    // with order max 3, being boss 1.
    int boss = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(boss);
        ASSERT_TRUE(load(false, loader_test::rowJson(skill_rows::flow(boss, c.slots), {})));
        EXPECT_EQ(skills.GetBossSkillFlow(boss)->getOrderMax(), c.orderMax);
        ++boss;
    }
    // A refreshed flow without any skill step keeps the order max it had.
    ASSERT_TRUE(load(true, loader_test::rowJson(skill_rows::flow(1, {}), {})));
    // The step slots are rewritten to 0 while the maximum stays 3, so a reader can't assume that
    // the step at the maximum holds a skill.
    EXPECT_EQ(skills.GetBossSkillFlow(1)->getOrderMax(), 3);
    EXPECT_EQ(skills.GetBossSkillFlow(1)->getOrderIdx(0), 0);
    // Steps run from 0 to 9. An index past either end reads as 0 instead of failing.
    EXPECT_EQ(skills.GetBossSkillFlow(1)->getOrderIdx(10), 0);
    EXPECT_EQ(skills.GetBossSkillFlow(1)->getOrderIdx(-1), 0);
}

TEST_F(SkillExtraTablesTest, FlowStepsMayBeNullButNotMissing) {
    // The second argument of rowJson replaces the value of a named column. order7_time is step
    // index 6, and its null is read as 0.
    ASSERT_TRUE(load(false, loader_test::rowJson(skill_rows::flow(5, {1}), {{"order7_time", "null"}})));
    EXPECT_FLOAT_EQ(skills.GetBossSkillFlow(5)->getOrderTime(6), 0.0f);

    Columns row = skill_rows::flow(6, {1});
    // Erasing the pair removes the key from the JSON, which the loader treats differently from a
    // key holding null: the whole row is refused and no record appears.
    std::erase_if(row, [](const auto& c) { return c.first == "order7_time"; });
    EXPECT_FALSE(load(false, loader_test::rowJson(row, {})));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[order7_time] is Not Found, version 9300");
    EXPECT_EQ(skills.GetBossSkillFlow(6), nullptr);
}

// The value counts growth from level 1, the prices from level 0. At level 3 the value is 0.5 + 2 ×
// 0.25 = 1.0, but the first price is 100 + 3 × 30 = 190 and the second is 4 + 3 × 2 = 10. Level 0
// reads the same value as level 1, not one step below it.
TEST_F(SkillExtraTablesTest, JobSkillValuesAndPricesGrowWithTheLevel) {
    ASSERT_TRUE(loadInto("character_job_skill", false, loader_test::rowJson(jobSkillColumns(2, 1101), {})));
    const InfoJobSkill* job = skills.GetJobSkillInfo(2, 1101);
    ASSERT_NE(job, nullptr);
    struct Case {
        int level;
        float value;
        int price1;
        int price2;
    };
    for (const Case& c : {Case{0, 0.5f, 100, 4}, Case{1, 0.5f, 130, 6}, Case{3, 1.0f, 190, 10}}) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(job->getValue(c.level), c.value);
        EXPECT_EQ(job->getPrice1(c.level), c.price1);
        EXPECT_EQ(job->getPrice2(c.level), c.price2);
    }
}

// The rows share numbers on purpose: passive 1101 exists for classes 2 and 3, and class 2 has rows
// in both tables. A lookup that ignored the class or mixed the lists would return the wrong
// counts.
TEST_F(SkillExtraTablesTest, JobSkillListsAreSeparateAndFilterByClass) {
    ASSERT_TRUE(loadInto("character_job_skill", false, loader_test::rowJson(jobSkillColumns(2, 1101), {})));
    ASSERT_TRUE(loadInto("character_job_skill", false, loader_test::rowJson(jobSkillColumns(2, 1102), {})));
    ASSERT_TRUE(loadInto("character_job_skill", false, loader_test::rowJson(jobSkillColumns(3, 1101), {})));
    ASSERT_TRUE(loadInto("character_job_skill2", false, loader_test::rowJson(jobSkill2Columns(2, 1201), {})));

    // Passive 1201 was loaded into the second table, so the first list must not find it.
    EXPECT_EQ(skills.GetJobSkillInfo(2, 1201), nullptr);
    EXPECT_NE(skills.GetJobSkillInfo2(2, 1201), nullptr);
    EXPECT_EQ(skills.GetJobSkillInfo(2).size(), 2u);
    EXPECT_EQ(skills.GetJobSkillInfo2(2).size(), 1u);
    EXPECT_TRUE(skills.GetJobSkillInfo(4).empty());

    // The player's entry reads its list's record at its level.
    StructJobSkill learnt;
    // The first argument picks the list, 0 for the first job table and 1 for the second. The
    // second argument is the class.
    learnt.setJobType(0, 2);
    learnt.setPassive(1102);
    learnt.setLevel(3);
    EXPECT_FLOAT_EQ(learnt.getValue(), 1.0f);
    EXPECT_EQ(learnt.getPrice1(), 190);
    // A level passed in replaces the entry's own level 3: 100 + 1 × 30 = 130.
    EXPECT_EQ(learnt.getPrice1(1), 130);
    EXPECT_EQ(learnt.getPrice2(), 10);
    learnt.setJobType(1, 2);
    // Passive 1102 has no record in the second list, and an entry without a record reads as 0.
    EXPECT_FLOAT_EQ(learnt.getValue(), 0.0f);
    learnt.setPassive(1201);
    // Level 3 is kept across the change of list, so the star price is 5 + 3 × 3 = 14.
    EXPECT_EQ(learnt.getPrice1(), 5 + 3 * 3);
    EXPECT_EQ(learnt.getPrice2(), 0);
}

TEST_F(SkillExtraTablesTest, RandomSkillsAreKeyedByIndexAndEffect) {
    ASSERT_TRUE(
        loadInto("character_random_skill", false, loader_test::rowJson(randomColumns(7, 1, 301), {})));
    ASSERT_TRUE(
        loadInto("character_random_skill", false, loader_test::rowJson(randomColumns(7, 2, 302), {})));
    // The second argument is the effect, not the number. The row numbered 2 has effect 302, so
    // asking for 2 finds nothing.
    EXPECT_EQ(skills.GetCharacterRandomSkill(7, 2), nullptr);
    EXPECT_EQ(skills.GetCharacterRandomSkill(7).size(), 2u);
    EXPECT_TRUE(skills.GetCharacterRandomSkill(8).empty());

    // A refresh row of the same index and effect rewrites the record whatever its number.
    InfoCharacterRandomSkill* first = skills.GetCharacterRandomSkill(7, 301);
    ASSERT_TRUE(loadInto("character_random_skill", true, loader_test::rowJson(randomColumns(7, 5, 301), {})));
    // The pointer was taken before the refresh, so this shows that the record is rewritten in
    // place and borrowed pointers see the new data.
    EXPECT_EQ(first->getNum(), 5);
    EXPECT_EQ(skills.GetCharacterRandomSkill().size(), 2u);
}

// A row that fails after its first columns files nothing; a refresh empties the table first, so it
// never holds a row twice.
TEST_F(SkillExtraTablesTest, EnforceRowsAreFiledWholeAndARefreshHoldsThemOnce) {
    Columns row = enforceColumns(3);
    std::erase_if(row, [](const auto& c) { return c.first == "effect_time1"; });
    EXPECT_FALSE(loadInto("character_enforce_skill", false, loader_test::rowJson(row, {})));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[effect_time1] is Not Found, version 9300");
    // The refused row may leave neither a record under index 0 nor an entry in the list.
    EXPECT_EQ(skills.GetInfoEnforceSkill(0), nullptr);
    EXPECT_EQ(skills.enforceSkillList.size(), 0u);

    const std::string rows = "[" + loader_test::rowJson(enforceColumns(3), {}) + ", " +
                             loader_test::rowJson(enforceColumns(4), {}) + "]";
    // loadPass takes true for the pass that fills the table and false for the refresh, the reverse
    // of loadInto's update flag.
    ASSERT_TRUE(loadPass("character_enforce_skill", true, rows));
    ASSERT_TRUE(loadPass("character_enforce_skill", false,
                         "[" + loader_test::rowJson(enforceColumns(3), {{"add_value", "2"}}) + "]"));
    // Index 4 is gone because the refresh didn't contain it, and index 3 is there once with the
    // new value. Rows missing from a refresh don't survive in this table.
    EXPECT_EQ(skills.enforceSkillList.size(), 1u);
    EXPECT_FLOAT_EQ(skills.GetInfoEnforceSkill(3)->getAddValue(), 2.0f);
}

}  // namespace

namespace {

// The passives an equipment option can roll: those with a chance, highest index first.
TEST_F(SkillExtraTablesTest, EquipmentOptionsAreThePassivesWithAChanceHighestIndexFirst) {
    // The rows are out of index order so that the result can't pass by keeping load order. Chances
    // of 0 and -1 both count as no chance, which drops 2605 and 2602.
    const struct {
        int idx;
        const char* prob;
    } passives[] = {{2601, "0.5"}, {2605, "0"}, {2603, "0.25"}, {2602, "-1"}, {2609, "0.1"}};
    std::string rows;
    for (const auto& passive : passives) {
        // The first row opens the JSON array and later rows add a comma. The closing bracket is
        // added in the loadPass call.
        rows += (rows.empty() ? "[" : ",") + loader_test::rowJson(passiveColumns(passive.idx), {{"prob", passive.prob}});
    }
    ASSERT_TRUE(loadPass("character_passive_skill", true, rows + "]")) << manager.getLoadErrorMessage();
    std::vector<int> order;
    for (const InfoCharacterPassive* option : manager.equipment().GetAvailableEquipOption()) {
        order.push_back(option->getIdx());
    }
    EXPECT_EQ(order, (std::vector<int>{2609, 2603, 2601}));
}

}  // namespace
