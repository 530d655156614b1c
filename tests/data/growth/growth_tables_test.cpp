/*
 * Loads rows into the growth tables by table name and reads them back through the GrowthTables
 * lookups. The loader tests hand checkTable a row, a lookup and a check of the fields, running
 * tables of the same record type from one array. The GrowthTablesTest fixture then covers what
 * happens across several rows: refreshes, repeated keys, clamped and missing keys, rejected rows
 * and reset. The tables belong to the GameManager singleton, and loadInto drains the loader before
 * a test looks at the result.
 */
#include "data/growth/growth_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/growth/info_account_data.h"
#include "data/growth/info_data_unit_evolution.h"
#include "data/growth/info_data_unit_level.h"
#include "data/growth/info_data_unit_max_level.h"
#include "data/growth/info_data_unit_reinforce.h"
#include "data/growth/info_data_unit_skill.h"
#include "data/growth/info_zuvuvor_groth.h"
#include "data/loader_kit.h"

namespace {

using loader_test::Columns;

// Values are JSON text, so "7" arrives as a number. The amount column differs by table: "count"
// for level and skill costs, "piece" for evolution and reinforcement. costColumns(3, "count")
// gives level 3, count 7 and gold 300.
Columns costColumns(int level, const char* amount) {
    return {{"level", std::to_string(level)}, {amount, "7"}, {"gold", "300"}};
}

// The level-cost tables, by name, with the lookup of each.
struct LevelTable {
    const char* name;
    // A pointer to a const member function taking the key and the fallback flag. Its type also
    // picks the right overload in the array below, since GetDataUnitLevel has a form without
    // arguments that returns the whole list.
    InfoDataUnitLevel* (GrowthTables::*lookup)(int, bool) const;
};

const LevelTable kLevelTables[] = {
    {"character_data_exp", &GrowthTables::GetDataUnitLevel},
    {"pet_data_exp", &GrowthTables::GetDataPetLevel},
    {"zuvuvor_levelup", &GrowthTables::GetDataZuvuvorLevel},
};

struct EvolutionTable {
    const char* name;
    InfoDataUnitEvolution* (GrowthTables::*lookup)(int, bool) const;
};

// Adding a table of this record type takes one line here, provided its lookup has the same
// signature and its amount column is "piece".
const EvolutionTable kEvolutionTables[] = {
    {"character_data_evolution", &GrowthTables::GetDataUnitEvolution},
    {"pet_data_evolution", &GrowthTables::GetDataPetEvolution},
    {"zuvuvor_evolution", &GrowthTables::GetDataZuvuvorEvolution},
};

struct MaxLevelTable {
    const char* name;
    InfoDataUnitMaxLevel* (GrowthTables::*lookup)(int, bool) const;
};

const MaxLevelTable kMaxLevelTables[] = {
    {"character_data_maxlevel", &GrowthTables::GetDataUnitLevelMax},
    {"pet_data_maxlevel", &GrowthTables::GetDataPetLevelMax},
    {"zuvuvor_maxlevel", &GrowthTables::GetDataZuvuvorLevelMax},
};

TEST(GrowthTableLoaders, LoaderKitForEveryLevelTable) {
    for (const LevelTable& table : kLevelTables) {
        SCOPED_TRACE(table.name);
        // The parentheses around the member-pointer expression are required, because a call binds
        // tighter than .* does. Capturing the table by reference is fine, as it lives in a
        // namespace-scope array. The fallback flag is false, so the lookup must find level 3
        // itself and not merely the last row.
        loader_kit::checkTable<InfoDataUnitLevel>({
            table.name,
            costColumns(3, "count"),
            [&table](GameManager& m) { return (m.growth().*table.lookup)(3, false); },
            [](const InfoDataUnitLevel& r) {
                EXPECT_EQ(r.getLevel(), 3);
                EXPECT_EQ(r.getCount(), 7);
                EXPECT_EQ(r.getGold(), 300);
            },
        });
    }
}

TEST(GrowthTableLoaders, LoaderKitForEveryEvolutionTable) {
    for (const EvolutionTable& table : kEvolutionTables) {
        SCOPED_TRACE(table.name);
        // Step 0 is a real key in these tables, so the row is loaded and looked up at 0.
        loader_kit::checkTable<InfoDataUnitEvolution>({
            table.name,
            costColumns(0, "piece"),
            [&table](GameManager& m) { return (m.growth().*table.lookup)(0, false); },
            [](const InfoDataUnitEvolution& r) {
                EXPECT_EQ(r.getLevel(), 0);
                EXPECT_EQ(r.getPiece(), 7);
                EXPECT_EQ(r.getGold(), 300);
            },
        });
    }
}

TEST(GrowthTableLoaders, LoaderKitForEveryLevelCapTable) {
    for (const MaxLevelTable& table : kMaxLevelTables) {
        SCOPED_TRACE(table.name);
        // These rows carry a cap instead of costs, so costColumns does not fit and the columns are
        // written out.
        loader_kit::checkTable<InfoDataUnitMaxLevel>({
            table.name,
            {{"level", "4"}, {"max_level", "60"}},
            [&table](GameManager& m) { return (m.growth().*table.lookup)(4, false); },
            [](const InfoDataUnitMaxLevel& r) {
                EXPECT_EQ(r.getLevel(), 4);
                EXPECT_EQ(r.getMaxLevel(), 60);
            },
        });
    }
}

TEST(GrowthTableLoaders, LoaderKitForReinforceSkillCostAccountAndSeals) {
    loader_kit::checkTable<InfoDataUnitReinforce>({
        "character_data_reinforce",
        costColumns(2, "piece"),
        [](GameManager& m) { return m.growth().GetDataUnitReinforce(2, false); },
        [](const InfoDataUnitReinforce& r) {
            EXPECT_EQ(r.getLevel(), 2);
            EXPECT_EQ(r.getPiece(), 7);
            EXPECT_EQ(r.getGold(), 300);
        },
    });
    loader_kit::checkTable<InfoDataUnitSkill>({
        "character_data_skill",
        costColumns(5, "count"),
        [](GameManager& m) { return m.growth().GetDataUnitSkill(5, false); },
        [](const InfoDataUnitSkill& r) {
            EXPECT_EQ(r.getLevel(), 5);
            EXPECT_EQ(r.getCount(), 7);
            EXPECT_EQ(r.getGold(), 300);
        },
    });
    // The two offline rates are floats: "1.5" must keep its fraction, and a whole number such as
    // "2" must be accepted as well.
    loader_kit::checkTable<InfoAccountData>({
        "account",
        {{"level", "12"},
         {"exp", "4000"},
         {"reward_gold", "500"},
         {"reward_gem", "20"},
         {"offline_exp_min", "1.5"},
         {"offline_gold_min", "2"},
         {"shop_gold", "900"}},
        [](GameManager& m) { return m.growth().GetAccountData(12, false); },
        [](const InfoAccountData& r) {
            EXPECT_EQ(r.getLevel(), 12);
            EXPECT_EQ(r.getExp(), 4000);
            EXPECT_EQ(r.getRewardGold(), 500);
            EXPECT_EQ(r.getRewardGem(), 20);
            EXPECT_FLOAT_EQ(r.getOfflineExpMin(), 1.5f);
            EXPECT_FLOAT_EQ(r.getOfflineGoldMin(), 2.0f);
            EXPECT_EQ(r.getShopGold(), 900);
        },
    });
    // The seal lookup takes an index alone; it has no fallback flag, so an unknown index gives
    // null.
    loader_kit::checkTable<InfoZuvuvorGroth>({
        "zuvuvor_groth",
        {{"idx", "3"},
         {"buff_idx", "2601"},
         {"default_value", "0.5"},
         {"stat_add_value", "0.25"},
         {"r_default_value", "4"},
         {"r_decrease_value", "0.125"}},
        [](GameManager& m) { return m.growth().GetInfoZuvuvorGroth(3); },
        [](const InfoZuvuvorGroth& r) {
            EXPECT_EQ(r.getIdx(), 3);
            EXPECT_EQ(r.getBuffIdx(), 2601);
            EXPECT_FLOAT_EQ(r.getDefaultValue(), 0.5f);
            EXPECT_FLOAT_EQ(r.getStatAddValue(), 0.25f);
            EXPECT_FLOAT_EQ(r.getRDefaultValue(), 4.0f);
            EXPECT_FLOAT_EQ(r.getRDecreaseValue(), 0.125f);
        },
    });
}

class GrowthTablesTest : public loader_kit::TableTest {
protected:
    // Names the table that the inherited load() fills; rows for other tables go through loadInto.
    GrowthTablesTest() : TableTest("character_data_exp") {}

    // Drains even when the row was refused, so the caller sees the settled table in both cases.
    // The update flag asks for a known key to be rewritten instead of appended.
    bool loadInto(const std::string& name, bool update, const std::string& json) {
        const bool accepted = loader_kit::loadRow(name, update, json);
        loader_kit::drain();
        return accepted;
    }

    // Lists the levels in stored order, which shows appended and repeated rows that a lookup by
    // level would hide.
    static std::vector<int> levels(const RecordList<InfoDataUnitLevel>& list) {
        std::vector<int> all;
        for (const InfoDataUnitLevel* record : list.records()) all.push_back(record->getLevel());
        return all;
    }

    GrowthTables& growth = manager.growth();
};

TEST_F(GrowthTablesTest, RefreshRewritesAKnownLevelAndAppendsANewOne) {
    ASSERT_TRUE(load(false, loader_test::rowJson(costColumns(1, "count"), {})));
    ASSERT_TRUE(load(false, loader_test::rowJson(costColumns(2, "count"), {})));
    // Held across the refresh on purpose: the record must be rewritten at the same address,
    // because callers keep such pointers.
    const InfoDataUnitLevel* borrowed = growth.GetDataUnitLevel(2, false);

    // Level 2 goes from 300 gold to 999, while level 3 is unknown and is added at the end.
    ASSERT_TRUE(load(true, loader_test::rowJson(costColumns(2, "count"), {{"gold", "999"}})));
    ASSERT_TRUE(load(true, loader_test::rowJson(costColumns(3, "count"), {})));
    EXPECT_EQ(borrowed->getGold(), 999);
    EXPECT_EQ(levels(growth.GetDataUnitLevel()), (std::vector<int>{1, 2, 3}));

    // Without the update flag a repeated level is a row of its own; the lookup answers the first.
    ASSERT_TRUE(load(false, loader_test::rowJson(costColumns(2, "count"), {{"gold", "1"}})));
    // The repeated row has 1 gold, so the lookup below still giving 999 shows that the earlier
    // record wins.
    EXPECT_EQ(levels(growth.GetDataUnitLevel()), (std::vector<int>{1, 2, 3, 2}));
    EXPECT_EQ(growth.GetDataUnitLevel(2, false)->getGold(), 999);
}

TEST_F(GrowthTablesTest, EachNameFillsOnlyItsOwnList) {
    ASSERT_TRUE(loadInto("pet_data_maxlevel", false, R"({"level": 1, "max_level": 5})"));
    EXPECT_EQ(growth.GetDataPetLevelMax(1, false)->getMaxLevel(), 5);
    // Asking with the fallback on makes this strict: a single stray row in either list would be
    // returned as the last row, so null means the list is empty.
    EXPECT_EQ(growth.GetDataUnitLevelMax(1, true), nullptr);
    EXPECT_EQ(growth.GetDataZuvuvorLevelMax(1, true), nullptr);

    ASSERT_TRUE(loadInto("character_data_maxlevel", false, R"({"level": 1, "max_level": 30})"));
    // The character and pet rows share level 1. Updating the pet cap from 5 to 6 must leave the
    // character cap at 30 and must not add a second pet row.
    ASSERT_TRUE(loadInto("pet_data_maxlevel", true, R"({"level": 1, "max_level": 6})"));
    EXPECT_EQ(growth.GetDataUnitLevelMax(1, false)->getMaxLevel(), 30);
    EXPECT_EQ(growth.GetDataPetLevelMax(1, false)->getMaxLevel(), 6);
    EXPECT_EQ(growth.GetDataPetMaxLevel().size(), 1u);
}

// Level tables start at 1 and step tables at 0; a key no row has falls back to the last row.
TEST_F(GrowthTablesTest, LookupsClampTheirKeyAndFallBackToTheLastRow) {
    // With no rows there is no last row either, so even the fallback gives null.
    EXPECT_EQ(growth.GetDataUnitLevel(1, true), nullptr);
    for (int level : {1, 2, 3})
        ASSERT_TRUE(load(false, loader_test::rowJson(costColumns(level, "count"), {})));
    for (int step : {0, 1, 2}) {
        ASSERT_TRUE(loadInto("character_data_evolution", false,
                             loader_test::rowJson(costColumns(step, "piece"), {})));
        ASSERT_TRUE(loadInto("character_data_reinforce", false,
                             loader_test::rowJson(costColumns(step, "piece"), {})));
    }

    // One key is tried on both kinds of table, which hold levels 1 to 3 and steps 0 to 2, so the
    // expected results differ.
    struct Case {
        int key;
        bool fallback;
        int level;  // -1: none
        int step;
    };
    // Key -5 is raised to 1 for levels and to 0 for steps. Key 1 needs no clamping and finds level
    // 1 and step 1. Key 99 is not lowered: it gives the last rows, 3 and 2, with the fallback and
    // nothing without it.
    const Case cases[] = {
        {-5, false, 1, 0}, {0, false, 1, 0}, {1, false, 1, 1},
        {2, false, 2, 2},  {99, true, 3, 2}, {99, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const InfoDataUnitLevel* level = growth.GetDataUnitLevel(c.key, c.fallback);
        const InfoDataUnitEvolution* evolution = growth.GetDataUnitEvolution(c.key, c.fallback);
        const InfoDataUnitReinforce* reinforce = growth.GetDataUnitReinforce(c.key, c.fallback);
        // The value -1 stands for a null result, which no loaded row can be confused with.
        EXPECT_EQ(level != nullptr ? level->getLevel() : -1, c.level);
        EXPECT_EQ(evolution != nullptr ? evolution->getLevel() : -1, c.step);
        EXPECT_EQ(reinforce != nullptr ? reinforce->getLevel() : -1, c.step);
    }
    // Steps 0, 1 and 2 give 3, one more than the highest step loaded; a table without rows gives
    // 0.
    EXPECT_EQ(growth.GetDataUnitEvolutionMax(), 3);
    EXPECT_EQ(growth.GetDataUnitReinforceMax(), 3);
    EXPECT_EQ(growth.GetDataUnitSkillMax(), 0);
    EXPECT_EQ(growth.GetDataPetEvolutionMax(), 0);
}

// A seal row that fails part-way files nothing. Every row files a new seal, so a refresh empties
// the table first and holds each seal once.
TEST_F(GrowthTablesTest, SealRowsAreFiledWholeAndARefreshHoldsThemOnce) {
    // Builds the row by hand so that the last column can be missing altogether, which a null
    // argument asks for; a JSON null would be a different case.
    const auto seal = [](int idx, const char* decrease) {
        std::string row =
            "{\"idx\": " + std::to_string(idx) +
            R"(, "buff_idx": 2601, "default_value": 1, "stat_add_value": 2, "r_default_value": 3)";
        return row + (decrease != nullptr ? std::string(", \"r_decrease_value\": ") + decrease : "") + "}";
    };
    EXPECT_FALSE(loadInto("zuvuvor_groth", false, seal(4, nullptr)));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[r_decrease_value] is Not Found, version 9300");
    // The rejected row must leave no record behind, neither under its own index 4 nor under index
    // 0.
    EXPECT_EQ(growth.GetInfoZuvuvorGroth(4), nullptr);
    EXPECT_EQ(growth.GetInfoZuvuvorGroth(0), nullptr);

    // The flag of loadPass means a full load, the reverse of the update flag of loadInto: true
    // here fills the table and false further down is the refresh.
    ASSERT_TRUE(loadPass("zuvuvor_groth", true, "[" + seal(4, "4") + ", " + seal(5, "5") + "]"));
    // The flag is not heard: a repeated index is a seal of its own, the earlier one found first.
    ASSERT_TRUE(loadInto("zuvuvor_groth", true, seal(4, "6")));
    // Seals 4 and 5 came from the pass and the single row added another 4, which makes three. The
    // lookup gives the decrease of 4 from the first seal, not the 6 of the later one.
    EXPECT_EQ(growth.zuvuvorGrothList.size(), 3u);
    EXPECT_FLOAT_EQ(growth.GetInfoZuvuvorGroth(4)->getRDecreaseValue(), 4.0f);

    ASSERT_TRUE(loadPass("zuvuvor_groth", false, "[" + seal(4, "8") + "]"));
    // The refresh carried seal 4 alone, so both older copies and seal 5 are gone. Pointers to
    // seals must therefore not be kept across a refresh, unlike those to level records.
    EXPECT_EQ(growth.zuvuvorGrothList.size(), 1u);
    EXPECT_FLOAT_EQ(growth.GetInfoZuvuvorGroth(4)->getRDecreaseValue(), 8.0f);
    EXPECT_EQ(growth.GetInfoZuvuvorGroth(5), nullptr);
}

TEST_F(GrowthTablesTest, AccountRowsComeInTableOrder) {
    for (int level : {1, 2}) {
        ASSERT_TRUE(loadInto("account", false,
                             loader_test::rowJson({{"level", std::to_string(level)},
                                                   {"exp", "10"},
                                                   {"reward_gold", "0"},
                                                   {"reward_gem", "0"},
                                                   {"offline_exp_min", "1.5"},
                                                   {"offline_gold_min", "0"},
                                                   {"shop_gold", "0"}},
                                                  {})));
    }
    // The vector is a local copy of pointers to the stored records, so comparing with rows[0]
    // below compares addresses.
    const std::vector<InfoAccountData*> rows = growth.GetAccountData();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->getLevel(), 2);
    // Account levels start at 1 as well: key 0 is raised to 1 and finds the first row even without
    // the fallback.
    EXPECT_EQ(growth.GetAccountData(0, false), rows[0]);
    EXPECT_FLOAT_EQ(rows[0]->getOfflineExpMin(), 1.5f);
}

TEST_F(GrowthTablesTest, ResetEmptiesEveryGrowthTable) {
    ASSERT_TRUE(load(false, loader_test::rowJson(costColumns(1, "count"), {})));
    // Rows are loaded first so that an empty list after the reset means something. The loops are
    // grouped by columns, because the amount column has to match the table: "count" here, "piece"
    // in the next loop.
    for (const char* name : {"pet_data_exp", "zuvuvor_levelup", "character_data_skill"})
        ASSERT_TRUE(loadInto(name, false, loader_test::rowJson(costColumns(1, "count"), {})));
    for (const char* name :
         {"character_data_evolution", "pet_data_evolution", "zuvuvor_evolution", "character_data_reinforce"})
        ASSERT_TRUE(loadInto(name, false, loader_test::rowJson(costColumns(1, "piece"), {})));
    for (const char* name : {"character_data_maxlevel", "pet_data_maxlevel", "zuvuvor_maxlevel"})
        ASSERT_TRUE(loadInto(name, false, R"({"level": 1, "max_level": 5})"));
    ASSERT_TRUE(loadInto("zuvuvor_groth", false,
                         R"({"idx": 1, "buff_idx": 1, "default_value": 1, "stat_add_value": 1,
                             "r_default_value": 1, "r_decrease_value": 1})"));

    // The sizes are read after this call, directly from the lists, since a lookup by key could
    // return null for a list that still holds rows.
    loader_kit::reset();
    for (std::size_t size :
         {growth.unitLevelList.size(), growth.petLevelList.size(), growth.zuvuvorLevelList.size(),
          growth.unitEvolutionList.size(), growth.petEvolutionList.size(), growth.zuvuvorEvolutionList.size(),
          growth.unitReinforceList.size(), growth.unitSkillList.size(), growth.unitMaxLevelList.size(),
          growth.petMaxLevelList.size(), growth.zuvuvorMaxLevelList.size(), growth.zuvuvorGrothList.size(),
          growth.accountList.size()}) {
        EXPECT_EQ(size, 0u);
    }
}

}  // namespace
