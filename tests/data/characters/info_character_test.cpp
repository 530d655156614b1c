/*
 * The tests check what a character record derives from its table values, its kind and its
 * progress: skills, skill levels, grown stats, caps and affordable level-ups. Rows are loaded
 * first, then setTableData gives the record its kind and idx and picks its skills, and then
 * setters such as setEvolution move the progress that the getters read. Heroes, pets, monsters and
 * creatures share the same getters but differ in tables and growth rules, so most tests run
 * several kinds side by side. Settings and the purse live in the game manager, outside the
 * records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/character_rows.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/loader_kit.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_rows.h"
#include "data/skills/skill_tables.h"

namespace {

class InfoCharacterTest : public loader_kit::TableTest {
protected:
    InfoCharacterTest() : TableTest("character_skill") {}

    void TearDown() override {
        // A test may install a purse whose functions refer to its local variables. Those are gone
        // once the test body ends, so the purse is emptied before the base class tears down.
        manager.growth().SetPurse({});
        TableTest::TearDown();
    }

    // Loads one row into a table chosen by name, unlike the fixture's own load, which is tied to
    // character_skill. The result says whether the row was accepted.
    bool loadInto(const std::string& name, const std::string& json) {
        const bool accepted = loader_kit::loadRow(name, false, json);
        loader_kit::drain();
        return accepted;
    }

    // Slot 1 of owner 7 in every skill table: value 10, value add 2, cool time 10 less 0.5 a level.
    void loadSlotOneSkills() {
        // Monster and boss skills take the same columns, so one JSON text serves both tables.
        const std::string common = loader_test::rowJson(skill_rows::common(7, 1), {});
        ASSERT_TRUE(loadInto("character_skill", loader_test::rowJson(skill_rows::hero(7, 1), {})));
        ASSERT_TRUE(loadInto("legend_character_skill",
                             loader_test::rowJson(skill_rows::legend(7, 1), {{"value", "50"}})));
        ASSERT_TRUE(loadInto("pet_skill", loader_test::rowJson(skill_rows::pet(7, 1), {})));
        for (const char* name : {"monster_skill", "boss_skill"}) ASSERT_TRUE(loadInto(name, common));
    }

    // The idx 7 must equal the owner of the skill and artifact rows the tests load, since records
    // look those up by it.
    static CharacterTableValues values(E_CHARACTER_TYPE type, int classType = 1) {
        CharacterTableValues v;
        v.type = type;
        v.idx = 7;
        v.rid = 70;
        v.name = "unit_name_7";
        v.classType = classType;
        v.stats = {99, 50, 30, 10};
        v.moveSpeed = 250;
        v.manualVision = 12;
        return v;
    }

    // Rows are numbered from 0, so the position in the list is the evolution the cap belongs to:
    // {30, 40, 60} gives 40 at evolution 1. A failed assertion leaves only this helper, not the
    // calling test.
    void loadLevelCaps(const char* table, std::initializer_list<int> caps) {
        int step = 0;
        for (int cap : caps) {
            ASSERT_TRUE(loadInto(table, "{\"level\": " + std::to_string(step++) +
                                            ", \"max_level\": " + std::to_string(cap) + "}"));
        }
    }
};

TEST_F(InfoCharacterTest, TableDataSetsAttackTypeSpeedsAndKeepsProgress) {
    InfoUnit unit;
    // Progress is set before the table data on purpose: setTableData runs five times below and
    // must leave level 12 and evolution 3 alone.
    unit.setLevel(12);
    unit.setEvolution(3);
    struct Case {
        int classType;
        E_CHARACTER_ATTACKTYPE attack;
    };
    // Classes 1 and 3 fight near. Classes 0 and 4, just outside them, and 6 fight far, so an
    // unknown class falls to FAR.
    for (const Case& c : {Case{1, E_CHARACTER_ATTACKTYPE::NEAR}, Case{3, E_CHARACTER_ATTACKTYPE::NEAR},
                          Case{4, E_CHARACTER_ATTACKTYPE::FAR}, Case{0, E_CHARACTER_ATTACKTYPE::FAR},
                          Case{6, E_CHARACTER_ATTACKTYPE::FAR}}) {
        unit.setTableData(values(E_CHARACTER_TYPE::HERO, c.classType));
        EXPECT_EQ(unit.getAttackType(), c.attack) << c.classType;
    }
    EXPECT_FLOAT_EQ(unit.getMoveSpeed(), 250.0f);
    EXPECT_FLOAT_EQ(unit.getManualVision(), 12.0f);
    EXPECT_EQ(unit.getOriginalNameKey(), "unit_name_7");
    // Changing the shown name key must not touch the original one, which stays as the table gave
    // it.
    unit.setNameKey("other");
    EXPECT_EQ(unit.getOriginalNameKey(), "unit_name_7");
    EXPECT_EQ(unit.getLevel(), 12);
    EXPECT_EQ(unit.getEvolution(), 3);
    EXPECT_EQ(unit.getSlot(), 1);
    // Base stats are numbered 1 to 4; the numbers on either side give 0 instead of reading outside
    // the four values.
    EXPECT_EQ(unit.getBaseStat(0), 0);
    EXPECT_EQ(unit.getBaseStat(5), 0);
}

TEST_F(InfoCharacterTest, SkillsComeFromTheTableOfTheRecordsKind) {
    loadSlotOneSkills();
    SkillTables& skills = manager.skills();

    InfoUnit hero;
    hero.setTableData(values(E_CHARACTER_TYPE::HERO));
    // setTableData has already filled the slots, with no call to initSkillInfo. Comparing pointers
    // shows that the record refers to the table's own skill object.
    EXPECT_EQ(hero.getInfoSkill(1), skills.GetCharacterSkillInfo(7, 1));
    // No row was loaded for slot 2, so a valid slot can be null as well.
    EXPECT_EQ(hero.getInfoSkill(E_CHARACTER_SKILL::SKILL2), nullptr);

    // The legend form follows only when the skills are reloaded.
    hero.isLegend(true);
    EXPECT_EQ(hero.getInfoSkill(1), skills.GetCharacterSkillInfo(7, 1));
    hero.initSkillInfo();
    EXPECT_EQ(hero.getInfoSkill(1), skills.GetLegendCharacterSkillInfo(7, 1));

    InfoMonster monster;
    monster.setTableData(values(E_CHARACTER_TYPE::MONSTER));
    EXPECT_EQ(monster.getInfoSkill(1), skills.GetMonsterSkillInfo(7, 1));
    // Giving the same record another kind must replace its skills: slot 1 now points into the boss
    // table.
    monster.setTableData(values(E_CHARACTER_TYPE::BOSS));
    EXPECT_EQ(monster.getInfoSkill(1), skills.GetBossSkillInfo(7, 1));

    InfoPet pet;
    pet.setTableData(values(E_CHARACTER_TYPE::PET));
    EXPECT_EQ(pet.getInfoSkill(1), skills.GetPetSkillInfo(7, 1));

    InfoUnit summon;
    summon.setTableData(values(E_CHARACTER_TYPE::SUMMON));
    // Summoned units have no skill table of their own, so the slot stays empty although owner 7
    // has rows in all the tables loaded here.
    EXPECT_EQ(summon.getInfoSkill(1), nullptr);

    // The slot number is checked, not trusted.
    for (int slot : {0, 6, -1, 1000}) EXPECT_EQ(hero.getInfoSkill(slot), nullptr) << slot;
}

TEST_F(InfoCharacterTest, PetsNeverHaveAFifthSkill) {
    // The table accepts a row for slot 5, so the null below comes from the pet record, not from a
    // rejected row.
    ASSERT_TRUE(loadInto("pet_skill", loader_test::rowJson(skill_rows::pet(7, 5), {})));
    InfoPet pet;
    pet.setTableData(values(E_CHARACTER_TYPE::PET));
    EXPECT_EQ(pet.getInfoSkill(5), nullptr);
}

TEST_F(InfoCharacterTest, HeroSkillLevelsFollowTheEvolutionStep) {
    InfoUnit hero;
    hero.setTableData(values(E_CHARACTER_TYPE::HERO));
    struct Case {
        int evolution;
        std::vector<int> levels;  // slots 1..5
        int raised;
    };
    // Each step raises particular slots. Step 1 opens slots 1 and 4, and step 16 lifts slot 1
    // alone from 4 to 5. The last number is the slot raised by exactly this step; it is 0 when
    // several rise together, as at 1 and 10, or when none does, as at 40, where the levels stay
    // capped at 6.
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0}, 0},  {1, {1, 0, 0, 1, 0}, 0},  {9, {2, 2, 2, 2, 2}, 5},
        {10, {3, 3, 3, 3, 3}, 0}, {16, {5, 4, 4, 4, 4}, 1}, {25, {6, 6, 6, 6, 6}, 5},
        {40, {6, 6, 6, 6, 6}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.evolution);
        hero.setEvolution(c.evolution);
        std::vector<int> levels;
        for (int slot = 1; slot <= 5; ++slot) levels.push_back(hero.getSkillLevel(slot));
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(hero.getSkillCurrentLevelUp(), c.raised);
    }
    hero.setEvolution(25);
    EXPECT_TRUE(hero.isMaxSkillLevel(E_CHARACTER_SKILL::SKILL3));
    EXPECT_EQ(hero.getSkillLevel(6), 0);
}

TEST_F(InfoCharacterTest, SkillConditionIsTheStepOfTheNextLevel) {
    InfoUnit hero;
    hero.setTableData(values(E_CHARACTER_TYPE::HERO));
    hero.setEvolution(0);
    // At evolution 0 every slot is still locked, so the answer is the step that opens it: 1 for
    // slot 1, 4 for slot 5.
    EXPECT_EQ(hero.getSkillCondition(1), 1);
    EXPECT_EQ(hero.getSkillCondition(5), 4);
    hero.setEvolution(9);
    // At evolution 9 slot 2 has level 2, and its third level comes at step 10.
    EXPECT_EQ(hero.getSkillCondition(2), 10);
    hero.setEvolution(30);
    // With all levels reached there is no next step, and the last one, 21, is given instead. An
    // invalid slot gives 0.
    EXPECT_EQ(hero.getSkillCondition(1), 21);
    EXPECT_EQ(hero.getSkillCondition(0), 0);

    InfoMonster creature;
    creature.setTableData(values(E_CHARACTER_TYPE::MONSTER));
    creature.setIsZuvuvor(true);
    creature.setEvolution(30);
    // Creatures have a shorter list of steps: at the same evolution of 30 the last step of slot 1
    // is 16, not 21.
    EXPECT_EQ(creature.getSkillCondition(1), 16);

    InfoPet pet;
    pet.setTableData(values(E_CHARACTER_TYPE::PET));
    EXPECT_EQ(pet.getSkillCondition(1), 0);
}

// An artifact of level 30 adds its third unique value to every skill of the hero; the next
// level's step is still the one the evolution has not reached.
TEST_F(InfoCharacterTest, ArtifactOfLevelThirtyRaisesEverySkill) {
    ASSERT_TRUE(loadInto("character_artifact",
                         loader_test::rowJson(character_rows::artifact(7, 30), {{"unique_value3", "1"}})));
    InfoUnit hero;
    hero.setTableData(values(E_CHARACTER_TYPE::HERO));
    hero.setEvolution(0);
    struct Case {
        int artifactLevel;
        int evolution;
        std::vector<int> levels;  // slots 1..5
        int condition1;
    };
    // Level 29 adds nothing and level 30 adds 1 to each slot. At evolution 9 that makes 2 + 1 = 3
    // while the next step is still 10, and at evolution 25 it makes 6 + 1 = 7, above the ordinary
    // cap of 6.
    const Case cases[] = {
        {29, 0, {0, 0, 0, 0, 0}, 1},
        {30, 0, {1, 1, 1, 1, 1}, 1},
        {30, 9, {3, 3, 3, 3, 3}, 10},
        {30, 25, {7, 7, 7, 7, 7}, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "artifact " << c.artifactLevel << ", evolution " << c.evolution);
        hero.setArtifactLevel(c.artifactLevel);
        hero.setEvolution(c.evolution);
        std::vector<int> levels;
        for (int slot = 1; slot <= 5; ++slot) levels.push_back(hero.getSkillLevel(slot));
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(hero.getSkillCondition(1), c.condition1);
    }
    // The last case left slot 1 at level 7, so the check for the maximum has to accept levels
    // above it.
    EXPECT_TRUE(hero.isMaxSkillLevel(1));

    // Only heroes have an artifact.
    InfoMonster monster;
    monster.setTableData(values(E_CHARACTER_TYPE::MONSTER));
    EXPECT_EQ(monster.getSkillLevel(1), 1);
}

TEST_F(InfoCharacterTest, CreatureAndPetSkillLevels) {
    InfoMonster creature;
    creature.setTableData(values(E_CHARACTER_TYPE::MONSTER));
    creature.setEvolution(16);
    // Not yet a creature: a monster's skills stay at level 1.
    EXPECT_EQ(creature.getSkillLevel(1), 1);
    EXPECT_EQ(creature.getMaxSkillLevel(), 6);
    // Evolution was set before the flag, yet the skill levels change at once: they are worked out
    // when asked for, not stored by setEvolution.
    creature.setIsZuvuvor(true);
    EXPECT_EQ(creature.getSkillLevel(1), 5);
    EXPECT_EQ(creature.getSkillLevel(2), 4);
    EXPECT_EQ(creature.getMaxSkillLevel(), 3);
    EXPECT_TRUE(creature.isMaxSkillLevel(1));

    // Only monster and boss kinds are creatures.
    InfoMonster summon;
    summon.setTableData(values(E_CHARACTER_TYPE::SUMMON));
    summon.setIsZuvuvor(true);
    // The flag alone isn't enough: isZuvuvor also looks at the record's kind.
    EXPECT_FALSE(summon.isZuvuvor());

    InfoPet pet;
    pet.setTableData(values(E_CHARACTER_TYPE::PET));
    pet.setEvolution(8);
    pet.setPetSkillLevel(3, 4);
    // Slot 1 of a pet is its evolution, 8. Slot 3 has a level of its own, and slot 5 doesn't exist
    // for pets.
    EXPECT_EQ(pet.getSkillLevel(1), 8);
    EXPECT_EQ(pet.getSkillLevel(3), 4);
    EXPECT_EQ(pet.getSkillLevel(5), 0);
}

// Heroes and summoned units grow a skill's value by its level, pets and creatures by the level
// less one, plain monsters not at all; every other value grows by the level less one.
TEST_F(InfoCharacterTest, SkillValuesGrowPerKind) {
    loadSlotOneSkills();
    // Slot 2 is needed only by the forms without a level at the end of the test.
    ASSERT_TRUE(loadInto("character_skill", loader_test::rowJson(skill_rows::hero(7, 2), {})));
    InfoUnit hero;
    hero.setTableData(values(E_CHARACTER_TYPE::HERO));
    InfoPet pet;
    pet.setTableData(values(E_CHARACTER_TYPE::PET));
    InfoMonster creature;
    creature.setTableData(values(E_CHARACTER_TYPE::MONSTER));
    // The flag is set after setTableData has filled slot 1 from monster_skill. No creature skill
    // rows are loaded in this test, so the order decides that there is a skill to measure.
    creature.setIsZuvuvor(true);
    InfoMonster monster;
    monster.setTableData(values(E_CHARACTER_TYPE::BOSS));

    struct Case {
        const InfoCharacter* record;
        float value;
    };
    // From a value of 10 and an add of 2, level 3 gives the hero 10 + 2 * 3 = 16, the pet and the
    // creature 10 + 2 * 2 = 14, and the plain boss an unchanged 10.
    for (const Case& c :
         {Case{&hero, 16.0f}, Case{&pet, 14.0f}, Case{&creature, 14.0f}, Case{&monster, 10.0f}}) {
        EXPECT_FLOAT_EQ(c.record->getSkillValue(1, 3), c.value);
        // Level 1 gives the bare table value for heroes too; their growth by the full level starts
        // above it.
        EXPECT_FLOAT_EQ(c.record->getSkillValue(1, 1), 10.0f);
        // The cool time shrinks by the level less one: 10 - 0.5 * 4 = 8.
        EXPECT_FLOAT_EQ(c.record->getSkillCooltime(1, 5), 8.0f);
        EXPECT_FLOAT_EQ(c.record->getSkillTime(1, 3), 3.0f);
        EXPECT_FLOAT_EQ(c.record->getSkillEffectValue(1, 2, 3), 25.0f);
        EXPECT_FLOAT_EQ(c.record->getSkillEffectTime(1, 1, 3), 2.5f);
    }
    // The forms without a level use the slot's own level.
    hero.setEvolution(10);
    EXPECT_FLOAT_EQ(hero.getSkillValue(E_CHARACTER_SKILL::SKILL2), 16.0f);
    EXPECT_FLOAT_EQ(hero.getSkillCooltime(E_CHARACTER_SKILL::SKILL2), 9.0f);
}

TEST_F(InfoCharacterTest, EmptySlotsGiveNothingAndNeverComeOffCoolDown) {
    InfoUnit hero;
    hero.setTableData(values(E_CHARACTER_TYPE::HERO));
    // Slots 1 and 5 are valid but empty because no skill row is loaded; 0 and 9 are no slots at
    // all. Both sorts must answer alike, with a cool time too long to run out and zero for the
    // rest.
    for (int slot : {1, 5, 0, 9}) {
        SCOPED_TRACE(slot);
        EXPECT_FLOAT_EQ(hero.getSkillCooltime(slot), 10000.0f);
        EXPECT_FLOAT_EQ(hero.getSkillValue(slot, 4), 0.0f);
        EXPECT_FLOAT_EQ(hero.getSkillTime(slot, 4), 0.0f);
        EXPECT_FLOAT_EQ(hero.getSkillEffectValue(slot, 1, 4), 0.0f);
        EXPECT_FLOAT_EQ(hero.getSkillEffectTime(slot, 1, 4), 0.0f);
    }
}

TEST_F(InfoCharacterTest, GrownStatAddsLevelsThenEvolutionAndReinforceFactors) {
    GameManager::SetSettingValue(E_SETTING::UNIT_LEVEL_INCREMENT, 0.15f);
    GameManager::SetSettingValue(E_SETTING::UNIT_EVOLUTION_INCREMENT, 0.1f);
    GameManager::SetSettingValue(E_SETTING::UNIT_REINFORCE_INCREMENT, 0.05f);
    InfoUnit hero;
    hero.setTableData(values(E_CHARACTER_TYPE::HERO));
    struct Case {
        E_CHARACTER_STAT stat;
        int level, evolution, reinforce;
        double expected;
    };
    // The gain per level is cut to a whole number before it is multiplied: 99 * 0.15 = 14.85
    // becomes 14, so ten levels above the first add 140. The first evolution adds no factor, so
    // evolution 3 multiplies by 1.1 twice. Reinforcement is one factor of 1 + 0.05 * 2 = 1.1, not
    // 1.05 squared.
    const Case cases[] = {
        {E_CHARACTER_STAT::STAT1, 1, 0, 0, 99.0},
        {E_CHARACTER_STAT::STAT1, 11, 1, 0, 99.0 + 14 * 10},
        {E_CHARACTER_STAT::STAT2, 11, 0, 0, 50.0 + 7 * 10},
        {E_CHARACTER_STAT::STAT1, 1, 3, 0, 99.0 * 1.1f * 1.1f},
        {E_CHARACTER_STAT::STAT1, 1, 0, 2, 99.0 * 1.1f},
        {E_CHARACTER_STAT::STAT1, 11, 3, 2, 239.0 * 1.1f * 1.1f * 1.1f},
    };
    for (const Case& c : cases) {
        // Packs the case into one number for the failure message: 1132 is level 11, evolution 3,
        // reinforce 2.
        SCOPED_TRACE(c.level * 100 + c.evolution * 10 + c.reinforce);
        EXPECT_NEAR(hero.getGrownStat(c.stat, c.level, c.evolution, c.reinforce), c.expected, 1e-4);
    }
    hero.setStatRate(2.0f);
    // The stat rate multiplies the grown value: (99 + 140) * 2 = 478.
    EXPECT_NEAR(hero.getGrownStat(E_CHARACTER_STAT::STAT1, 11, 0, 0), 478.0, 1e-9);
}

TEST_F(InfoCharacterTest, EvolutionReinforceAndPetGrades) {
    InfoUnit hero;
    hero.setTableData(values(E_CHARACTER_TYPE::HERO));
    struct Case {
        int evolution;
        int maxReinforce;
        int petGrade;
        int targets;  // extra 0
    };
    // The reinforce limit equals the evolution until it stops at 10, so 13 and 14 both give 10.
    // The pet grade rises between 4 and 5 and is 3 by 13, while the target count stays at 2.
    for (const Case& c :
         {Case{4, 4, 1, 1}, Case{5, 5, 2, 2}, Case{6, 6, 2, 2}, Case{13, 10, 3, 2}, Case{14, 10, 3, 2}}) {
        SCOPED_TRACE(c.evolution);
        hero.setEvolution(c.evolution);
        EXPECT_EQ(hero.getMaxReinforceLevel(), c.maxReinforce);
        EXPECT_EQ(hero.getPetEvolutionGrade(), c.petGrade);
        EXPECT_EQ(hero.getPetActiveSkillTargetCnt(0), c.targets);
    }
    hero.setEvolution(4);
    // The argument is added to the record's own count: evolution 4 gives 1, and 1 extra makes 2.
    EXPECT_EQ(hero.getPetActiveSkillTargetCnt(1), 2);
    hero.setEvolution(6);
    hero.setReinforce(6);
    // The limit moves with the evolution: at 6 a reinforce of 6 is the maximum and 5 is not.
    EXPECT_TRUE(hero.isMaxReinforceLevel());
    hero.setReinforce(5);
    EXPECT_FALSE(hero.isMaxReinforceLevel());

    // The highest evolution is the number of rows in the table: levels 0 to 2 allow evolution 3.
    // The creature's single row gives it 1 and shows that it reads its own table.
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(loadInto("character_data_evolution",
                             "{\"level\": " + std::to_string(step) + ", \"piece\": 1, \"gold\": 1}"));
    }
    ASSERT_TRUE(loadInto("zuvuvor_evolution", R"({"level": 0, "piece": 1, "gold": 1})"));
    hero.setEvolution(3);
    EXPECT_EQ(hero.getMaxEvolutionLevel(), 3);
    EXPECT_TRUE(hero.isMaxEvolutionLevel());
    InfoMonster creature;
    creature.setTableData(values(E_CHARACTER_TYPE::MONSTER));
    creature.setIsZuvuvor(true);
    EXPECT_EQ(creature.getMaxEvolutionLevel(), 1);
}

TEST_F(InfoCharacterTest, LevelCapsComeFromTheRecordsOwnTable) {
    loadLevelCaps("character_data_maxlevel", {30, 40, 60});
    loadLevelCaps("zuvuvor_maxlevel", {10, 20});
    InfoUnit hero;
    hero.setTableData(values(E_CHARACTER_TYPE::HERO));
    hero.setEvolution(2);
    EXPECT_EQ(hero.getMaxLevel(), 60);
    // An explicit evolution overrides the record's own, which is 2 here.
    EXPECT_EQ(hero.getMaxLevel(1), 40);
    // Past the table's end the last row holds.
    EXPECT_EQ(hero.getMaxLevel(9), 60);
    // The cap is 60, so from level 50 ten more levels still fit. From 51 they don't, though the
    // record is not yet at its maximum.
    hero.setLevel(50);
    EXPECT_FALSE(hero.isMaxLevel10Times());
    hero.setLevel(51);
    EXPECT_TRUE(hero.isMaxLevel10Times());
    EXPECT_FALSE(hero.isMaxLevel());
    hero.setLevel(60);
    EXPECT_TRUE(hero.isMaxLevel());

    InfoMonster creature;
    creature.setTableData(values(E_CHARACTER_TYPE::MONSTER));
    creature.setIsZuvuvor(true);
    creature.setEvolution(1);
    EXPECT_EQ(creature.getMaxLevel(), 20);
}

TEST_F(InfoCharacterTest, AvailableLevelUpsAreWhatGoldAndItemsPayFor) {
    // The setting holds the number of the item that pays for levels, so the purse below must
    // answer for 401 and for nothing else.
    GameManager::SetSettingValue(E_SETTING::LEVELUP_POTION, 401.0f);
    loadLevelCaps("character_data_maxlevel", {10});
    for (int level = 1; level <= 10; ++level) {
        ASSERT_TRUE(loadInto("character_data_exp",
                             "{\"level\": " + std::to_string(level) + ", \"count\": 2, \"gold\": 100}"));
    }
    // The purse functions hold these two by reference, so each case changes what the player owns
    // without a new purse.
    std::int64_t held = 0;
    std::int64_t gold = 0;
    manager.growth().SetPurse(
        {[&held](int item) { return item == 401 ? held : 0; }, [&gold] { return gold; }});
    InfoUnit hero;
    hero.setTableData(values(E_CHARACTER_TYPE::HERO));
    hero.setLevel(3);
    struct Case {
        std::int64_t items, gold;
        int levels;
    };
    // A level costs 2 items and 100 gold, and the scarcer one decides: 6 items would pay for three
    // levels, but 200 gold pays for two. With plenty of both the cap decides, 10 - 3 = 7.
    for (const Case& c : {Case{6, 200, 2}, Case{4, 1000, 2}, Case{0, 1000, 0}, Case{100, 10000, 7}}) {
        SCOPED_TRACE(c.items * 100000 + c.gold);
        held = c.items;
        gold = c.gold;
        EXPECT_EQ(hero.getAvailableLevelUp(), c.levels);
    }
    hero.setLevel(10);
    EXPECT_EQ(hero.getAvailableLevelUp(), 0);
}

}  // namespace
