/*
 * Tests the six skill tables that share the InfoSkill record: hero, legend, pet, monster, boss and
 * zuvuvor. Rows from skill_rows go through the shared loader checks, and expectCommon and
 * expectThirdEffect compare the records with the values those builders wrote. The fixture tests
 * cover required columns, null texts, repeated rows and refreshes. The last test fills these
 * tables and the related skill tables, then checks that a reset empties their lists. A changed
 * value in skill_rows has to be changed in the expectations here too.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_rows.h"
#include "data/skills/skill_tables.h"

namespace {

// The columns every skill table shares.
void expectCommon(const InfoSkill& r, int idx, int num) {
    EXPECT_EQ(r.getIdx(), idx);
    EXPECT_EQ(r.getNum(), num);
    EXPECT_EQ(r.getNameKey(), "skill_name_1");
    EXPECT_EQ(r.getDescKey(), "skill_desc_1");
    EXPECT_FLOAT_EQ(r.getCoolTime(), 10.0f);
    EXPECT_FLOAT_EQ(r.getCoolTimeSub(), 0.5f);
    // The column holds 2, so the flag is true for more than the value 1. A later test shows that 0
    // turns it off.
    EXPECT_TRUE(r.isTargetSkill());
    EXPECT_EQ(r.getTargetRange(), 3);
    EXPECT_FLOAT_EQ(r.getAttackRange(), 150.5f);
    EXPECT_FLOAT_EQ(r.getAttackAngle(), 45.0f);
    EXPECT_EQ(r.getAttackCount(), 4);
    EXPECT_FLOAT_EQ(r.getTime(), 2.5f);
    EXPECT_FLOAT_EQ(r.getTimeAdd(), 0.25f);
    EXPECT_FLOAT_EQ(r.getValue(), 10.0f);
    EXPECT_FLOAT_EQ(r.getValueAdd(), 2.0f);
    for (int effect = 1; effect <= 2; ++effect) {
        EXPECT_EQ(r.getEffectType(effect), 100 + effect);
        // The same rule as in the row builder: effect 1 lasts 1.5 and effect 2 lasts 2.5.
        EXPECT_FLOAT_EQ(r.getEffectTime(effect), effect + 0.5f);
        EXPECT_FLOAT_EQ(r.getEffectTimeAdd(effect), 0.5f);
        EXPECT_FLOAT_EQ(r.getEffectValue(effect), 20.0f + effect);
        EXPECT_FLOAT_EQ(r.getEffectValueAdd(effect), 1.5f);
    }
    EXPECT_EQ(r.getPassiveIndex(), 2601);
}

// Every skill table's name and description may be null, read as empty; every other column must
// hold a value.
loader_kit::Rules skillTexts() { return loader_kit::Rules().nullable({"name", "desc"}); }

// Tables without third effect columns must leave that effect at zero, so the same getters are
// checked whether or not the row had one.
void expectThirdEffect(const InfoSkill& r, bool present) {
    EXPECT_EQ(r.getEffectType(3), present ? 103 : 0);
    EXPECT_FLOAT_EQ(r.getEffectTime(3), present ? 3.5f : 0.0f);
    EXPECT_FLOAT_EQ(r.getEffectValue(3), present ? 23.0f : 0.0f);
    EXPECT_FLOAT_EQ(r.getEffectValueAdd(3), present ? 1.5f : 0.0f);
}

TEST(SkillTableLoaders, HeroSkillsReadAddOnsEnforcementAndAThirdEffect) {
    loader_kit::checkTable<InfoSkill>({
        "character_skill",
        skill_rows::hero(101, 2),
        [](GameManager& m) { return m.skills().GetCharacterSkillInfo(101, 2); },
        [](const InfoSkill& r) {
            expectCommon(r, 101, 2);
            expectThirdEffect(r, true);
            EXPECT_EQ(r.getSkillAddon(), 7);
            EXPECT_EQ(r.getSkillAddon2(), 8);
            EXPECT_EQ(r.getSkillEnforce(), 9);
            // The hero row has no target_ally column, so the field keeps 0.
            EXPECT_EQ(r.getTargetAlly(), 0);
            EXPECT_TRUE(r.isActiveSkill());
        },
        skillTexts(),
    });
}

TEST(SkillTableLoaders, LegendSkillsReadOneAddOnAndAThirdEffect) {
    loader_kit::checkTable<InfoSkill>({
        "legend_character_skill",
        skill_rows::legend(101, 3),
        [](GameManager& m) { return m.skills().GetLegendCharacterSkillInfo(101, 3); },
        [](const InfoSkill& r) {
            expectCommon(r, 101, 3);
            expectThirdEffect(r, true);
            EXPECT_EQ(r.getSkillAddon(), 7);
            // The legend row has one add-on column and no enforcement column. The hero getters for
            // those still work on the shared record and read 0.
            EXPECT_EQ(r.getSkillAddon2(), 0);
            EXPECT_EQ(r.getSkillEnforce(), 0);
            EXPECT_FALSE(r.isActiveSkill());
        },
        skillTexts(),
    });
}

TEST(SkillTableLoaders, PetSkillsReadTheirTargetAllies) {
    loader_kit::checkTable<InfoSkill>({
        "pet_skill",
        skill_rows::pet(5001, 1),
        [](GameManager& m) { return m.skills().GetPetSkillInfo(5001, 1); },
        [](const InfoSkill& r) {
            expectCommon(r, 5001, 1);
            // The pet row is the common columns plus target_ally, with no third effect.
            expectThirdEffect(r, false);
            EXPECT_EQ(r.getTargetAlly(), 1);
        },
        skillTexts(),
    });
}

// Monsters, bosses and creatures read the common columns, each table into its own list.
TEST(SkillTableLoaders, MonsterBossAndCreatureSkillsReadTheCommonColumns) {
    // The three tables take identical rows, so the list searched by the lookup is what tells them
    // apart.
    struct Case {
        const char* table;
        InfoSkill* (SkillTables::*lookup)(int, int) const;
    };
    for (const Case& c : {Case{"monster_skill", &SkillTables::GetMonsterSkillInfo},
                          Case{"boss_skill", &SkillTables::GetBossSkillInfo},
                          Case{"zuvuvor_skill", &SkillTables::GetZuvuvorSkillInfo}}) {
        SCOPED_TRACE(c.table);
        loader_kit::checkTable<InfoSkill>({
            c.table,
            skill_rows::common(3001, 4),
            [&c](GameManager& m) { return (m.skills().*c.lookup)(3001, 4); },
            [](const InfoSkill& r) {
                expectCommon(r, 3001, 4);
                expectThirdEffect(r, false);
                EXPECT_EQ(r.getSkillAddon(), 0);
            },
            skillTexts(),
        });
    }
}

// load goes to character_skill, the table named in the constructor, and loadInto reaches the
// others.
class SkillTableTest : public loader_kit::TableTest {
protected:
    SkillTableTest() : TableTest("character_skill") {}

    bool loadInto(const std::string& name, bool update, const std::string& json) {
        const bool accepted = loader_kit::loadRow(name, update, json);
        loader_kit::drain();
        return accepted;
    }

    SkillTables& skills = manager.skills();
};

// The same common row is refused by pet_skill, which needs target_ally, and accepted by
// monster_skill. Required columns therefore belong to the table, not to the shared record type.
TEST_F(SkillTableTest, EachTableAsksForItsOwnColumns) {
    EXPECT_FALSE(loadInto("pet_skill", false, loader_test::rowJson(skill_rows::common(1, 1), {})));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[target_ally] is Not Found, version 9300");
    EXPECT_TRUE(loadInto("monster_skill", false, loader_test::rowJson(skill_rows::common(1, 1), {})));

    loader_test::Columns hero = skill_rows::hero(101, 1);
    // Removes effect3_value_add, the last column that hero appends. As the very last column, it
    // shows that a failure at the end of a row still files nothing.
    hero.pop_back();
    EXPECT_FALSE(load(false, loader_test::rowJson(hero, {})));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[effect3_value_add] is Not Found, version 9300");
    EXPECT_EQ(skills.GetCharacterSkillInfo(101, 1), nullptr);
}

TEST_F(SkillTableTest, NullTextsReadEmptyAndShowPlaceholders) {
    ASSERT_TRUE(
        load(false, loader_test::rowJson(skill_rows::hero(101, 1), {{"name", "null"}, {"desc", "null"}})));
    const InfoSkill* skill = skills.GetCharacterSkillInfo(101, 1);
    ASSERT_NE(skill, nullptr);
    // Null is stored as an empty key, and getName and getDesc show these fixed texts instead of
    // looking the key up.
    EXPECT_EQ(skill->getName(), "name key is empty!");
    EXPECT_EQ(skill->getDesc(), "desc key is empty!\nand this is second line test~");

    // A second slot is used because a plain load adds a record, and the first record of a slot
    // would still win the lookup.
    ASSERT_TRUE(load(false, loader_test::rowJson(skill_rows::hero(101, 2), {{"target", "0"}})));
    EXPECT_FALSE(skills.GetCharacterSkillInfo(101, 2)->isTargetSkill());
}

// The three rows differ in value so that a lookup shows which record it found. Slot 1 is loaded
// twice, with 1 and then 3, and the lookup keeps returning 1.
TEST_F(SkillTableTest, RowsAreFoundByOwnerAndSlotTheEarlierFirst) {
    ASSERT_TRUE(load(false, loader_test::rowJson(skill_rows::hero(101, 1), {{"value", "1"}})));
    ASSERT_TRUE(load(false, loader_test::rowJson(skill_rows::hero(101, 2), {{"value", "2"}})));
    ASSERT_TRUE(load(false, loader_test::rowJson(skill_rows::hero(101, 1), {{"value", "3"}})));
    EXPECT_FLOAT_EQ(skills.GetCharacterSkillInfo(101, 1)->getValue(), 1.0f);
    EXPECT_FLOAT_EQ(skills.GetCharacterSkillInfo(101, 2)->getValue(), 2.0f);
    EXPECT_EQ(skills.GetCharacterSkillInfo(102, 1), nullptr);

    // A refresh rewrites the first record of the owner's slot and adds none.
    const InfoSkill* borrowed = skills.GetCharacterSkillInfo(101, 2);
    ASSERT_TRUE(load(true, loader_test::rowJson(skill_rows::hero(101, 2), {{"value", "9"}})));
    // Reading through the earlier pointer shows that the refresh changed the existing record and
    // didn't replace it.
    EXPECT_FLOAT_EQ(borrowed->getValue(), 9.0f);
    // Three plain loads make three records, the repeated slot included. The refresh leaves that
    // count alone.
    EXPECT_EQ(skills.GetCharacterSkillInfo().size(), 3u);
}

// Rows are first put into thirteen tables, with an ASSERT on each load. Without that, a list that
// was never filled would look like one that the reset had emptied.
TEST_F(SkillTableTest, ResetEmptiesEverySkillTable) {
    ASSERT_TRUE(load(false, loader_test::rowJson(skill_rows::hero(101, 1), {})));
    ASSERT_TRUE(
        loadInto("legend_character_skill", false, loader_test::rowJson(skill_rows::legend(101, 1), {})));
    ASSERT_TRUE(loadInto("pet_skill", false, loader_test::rowJson(skill_rows::pet(1, 1), {})));
    for (const char* name : {"monster_skill", "boss_skill", "zuvuvor_skill"})
        ASSERT_TRUE(loadInto(name, false, loader_test::rowJson(skill_rows::common(1, 1), {})));
    ASSERT_TRUE(loadInto("boss_skill_flow", false, loader_test::rowJson(skill_rows::flow(1, {1}), {})));
    // One row serves both job tables because it has the gold and point columns as well as the star
    // columns. The columns that a table doesn't use don't make it refuse the row.
    for (const char* name : {"character_job_skill", "character_job_skill2"})
        ASSERT_TRUE(
            loadInto(name, false,
                     R"({"job_skill": 1, "name": "a", "desc": "b", "job_type": 1, "max_lv": 5, "value": 1,
                                 "value_add": 1, "gold": 1, "gold_add": 1, "point": 1, "point_add": 1,
                                 "star": 1, "star_add": 1})"));
    ASSERT_TRUE(loadInto("character_enforce_skill", false,
                         R"({"idx": 1, "effect1": 2, "add_value": 1, "effect_time1": 1, "effect_value1": 1,
                             "effect_value_add1": 1})"));
    ASSERT_TRUE(loadInto("character_random_skill", false,
                         R"({"idx": 1, "num": 1, "effect": 2, "effect_continue": 3, "effect_value": 1,
                             "effect_value_add": 1})"));
    for (const char* name : {"character_passive_skill", "legend_character_passive_skill"})
        ASSERT_TRUE(
            loadInto(name, false,
                     R"({"idx": 1, "rare": "a", "desc": "b", "info": "c", "prob": 1, "min": 1, "max": 1,
                                 "mon_prob": 1, "mon_min": 1, "mon_add": 1})"));

    loader_kit::reset();
    // The sizes are read after the reset, when this list is built. A new skill table needs a row
    // above and its list here, or its reset goes unchecked.
    for (std::size_t size :
         {skills.characterSkillList.size(), skills.legendCharacterSkillList.size(),
          skills.monsterSkillList.size(), skills.bossSkillList.size(), skills.petSkillList.size(),
          skills.zuvuvorSkillList.size(), skills.bossSkillFlowList.size(), skills.jobSkillList.size(),
          skills.jobSkill2List.size(), skills.enforceSkillList.size(), skills.characterPassiveList.size(),
          skills.legendCharacterPassiveList.size(), skills.characterRandomSkillList.size()}) {
        EXPECT_EQ(size, 0u);
    }
}

}  // namespace
