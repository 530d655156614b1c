/*
 * Checks how SkillDesc turns a skill's table numbers into the text and the rows shown for it.
 * Where a hero is used, its index is set before the skill is built; the index and the slot choose
 * which values the text receives, and the evolution fixes the slot's level. A skill refers to its
 * enforcement and add-on rows by index, and the tests put those rows into the process-wide tables.
 * These tables and the text table outlive a test, so they are emptied after it and, where cases
 * reuse an index, between cases.
 */
#include "features/heroes/skill_desc.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "data/characters/e_character.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/info_enforce_skill.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_tables.h"
#include "toolkit/language.h"
#include "support/skilled_hero.h"

namespace {

using support::SkilledHero;

// Evolution steps that give the hero these skill levels: slot 1 reaches level 1 at step 1, slot 2
// level 3 at step 10, slot 4 level 1 at step 1.
constexpr int kSlotOneLevelOne = 1;
constexpr int kSlotTwoLevelThree = 10;

// A hero whose skills the test hands over, as the skill tables would.
class SkillDescTest : public ::testing::Test {
protected:
    // Only the type is fixed here; the index and the evolution differ between tests.
    void SetUp() override {
        Language::SetTextTable(0, withTexts());
        hero.setType(E_CHARACTER_TYPE::HERO);
    }

    void TearDown() override {
        // The fixture still holds the reference that `new` gave it for each skill and gives it
        // back here. Clearing the two lists keeps one test's rows from being found by the next one
        // through the same index.
        for (InfoSkill* skill : skills) skill->release();
        GameManager& data = GameManager::getInstance();
        data.skills().enforceSkillList.clear();
        data.skills().characterRandomSkillList.clear();
        Language::SetTextTable(0, {});
    }

    // A skill of the hero's slot whose description is `desc`.
    InfoSkill* skillAt(int slot, const std::string& desc) {
        // A second call for the same slot overwrites the slot's text under the same key and hands
        // the hero the new skill; the earlier skill stays in `skills` until TearDown.
        auto* skill = new InfoSkill;
        skills.push_back(skill);
        // Copies the hero's index as it is now, so a later change of the hero does not reach this
        // skill.
        skill->setIdx(hero.getIdx());
        skill->setNum(slot);
        skill->setAttackCount(1);
        const std::string key = "skill_desc_" + std::to_string(slot);
        skill->setDescKey(key);
        texts[key] = desc;
        // The table is handed over whole, so it is rebuilt from the fixed texts and the texts
        // added so far.
        Language::SetTextTable(0, withTexts());
        hero.setInfoSkill(slot, skill);
        return skill;
    }

    Language::TextTable withTexts() const {
        Language::TextTable all = {{"str_activeskill221", "Attack up"},
                                   {"str_passiveskill1401", "Guard"},
                                   {"common_1668", "Damage"}};
        // Texts of the test are laid over the fixed ones and win when the keys are equal.
        for (const auto& [key, text] : texts) all[key] = text;
        return all;
    }

    // Adds the row a skill names with setSkillEnforce(idx). The list adopts the row, so the test
    // does not release it.
    static void addEnforce(int idx, float add, float effect, float effectAdd) {
        auto* row = new InfoEnforceSkill;
        row->setIdx(idx);
        row->setAddValue(add);
        row->setEffectValue(effect);
        row->setEffectAddValue(effectAdd);
        GameManager::getInstance().skills().enforceSkillList.adopt(row);
    }

    // Adds one add-on list: the rows share `idx` and are numbered from 1 in the order of `values`,
    // which is the order the descriptions print them in. An empty vector adds nothing, as if the
    // list did not exist.
    static void addRandomRows(int idx, const std::vector<float>& values) {
        int num = 1;
        for (float value : values) {
            auto* row = new InfoCharacterRandomSkill;
            row->setIdx(idx);
            row->setNum(num++);
            row->setEffectValue(value);
            GameManager::getInstance().skills().characterRandomSkillList.adopt(row);
        }
    }

    SkilledHero hero;
    std::vector<InfoSkill*> skills;
    Language::TextTable texts;
};

TEST_F(SkillDescTest, EffectValuesAreScaledAndWrittenByTheirKind) {
    struct Case {
        int kind;
        float value;
        float ability;
        const char* expected;
    };
    // Kinds 222, 221 and 0 are multiplied by 100 and printed as a percentage, 222 without
    // decimals: 0.25 gives 25% or 25.00%. Kinds 205 and 107 are multiplied by the ability, 0.5 x
    // 1000 = 500. Kinds 302 and 303 ignore the ability, so 3 stays 3 even with 1000.
    const Case cases[] = {
        {222, 0.25f, 1.0f, "25%"},    {221, 0.25f, 1.0f, "25.00%"}, {205, 0.5f, 1000.0f, "500"},
        {107, 0.5f, 10.0f, "5"},      {302, 3.0f, 1000.0f, "3"},    {303, 2.0f, 7.0f, "2"},
        {0, 0.125f, 1.0f, "12.50%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(SkillDesc::FormatEffectValue(c.kind, SkillDesc::ScaleEffectValue(c.kind, c.value, c.ability)),
                  c.expected);
    }

    // The same rule runs over the skill's three effects at the hero's level and the next.
    hero.setIdx(101);
    hero.setEvolution(kSlotOneLevelOne);
    InfoSkill* skill = skillAt(1, "-");
    skill->setEffectType(1, 222);
    skill->setEffectValue(1, 0.25f);
    // At level 1 the effect is still its base of 0.25; the step first counts in the next level's
    // text, 0.25 + 0.25 = 50%.
    skill->setEffectValueAdd(1, 0.25f);
    skill->setEffectType(2, 205);
    skill->setEffectValue(2, 0.5f);
    skill->setEffectType(3, 302);
    skill->setEffectValue(3, 3.0f);
    const SkillDesc::InfoDescValue value = SkillDesc::GetSkillDescValue(&hero, 1, skill, 1000.0f);
    // Effects are set by number from 1 but read back from index 0, so effect 2 is found at [1].
    EXPECT_EQ(value.effectText[0], "25%");
    EXPECT_EQ(value.effectTextNext[0], "50%");
    EXPECT_EQ(value.effectText[1], "500");
    EXPECT_EQ(value.effectText[2], "3");
    EXPECT_EQ(value.effectType[1], 205);
    EXPECT_FLOAT_EQ(value.effectValue[1], 500.0f);
}

TEST_F(SkillDescTest, PlaceholdersTakeTheRangesAndTheScaledValue) {
    hero.setIdx(101);
    hero.setEvolution(kSlotOneLevelOne);
    // {attack_range} stands twice to show that each occurrence is replaced, not just the first.
    InfoSkill* skill = skillAt(4, "{target_range} within {attack_range}, {attack_range}; {value_add}");
    skill->setAttackRange(2.9f);
    skill->setTargetRange(4);
    skill->setValue(0.125f);
    skill->setPassiveIndex(1401);
    const SkillDesc::InfoDescValue value = SkillDesc::GetSkillDescValue(&hero, 4, skill, 1000.0f);
    // The range 2.9 is cut to 2, not rounded to 3. The value is 0.125 x 100 = 12.5, untouched by
    // the ability of 1000, while {value_add} prints 6.25, half of it with this skill's settings.
    EXPECT_EQ(value.desc, "4 within 2, 2; 6.25");
    EXPECT_FLOAT_EQ(value.value, 12.5f);
    // The passive slot 4 shows no row and hands the description its first effect value only.
    const SkillDesc::InfoDesc desc = SkillDesc::GetSkillDesc_Bug(&hero, 4, skill, 1000.0f);
    EXPECT_EQ(desc.desc, "4 within 2, 2; 6.25");
    EXPECT_FALSE(desc.showRow[0]);

    // Slots 1 to 3 scale by the attack count and the ability; a text without placeholders stays.
    InfoSkill* active = skillAt(1, "{value_add} and {value_add}");
    active->setValue(0.5f);
    active->setAttackCount(3);
    active->setPassiveIndex(1402);
    // The scaled value is 0.5 x count 3 x ability 2 = 3; {value_add} prints four times that here,
    // with two decimals.
    EXPECT_EQ(SkillDesc::GetSkillDescValue(&hero, 1, active, 2.0f).desc, "12.00 and 12.00");
    // The lone percent sign comes through unchanged, so this step does not treat the text as a
    // format.
    InfoSkill* plain = skillAt(2, "plain 100%");
    EXPECT_EQ(SkillDesc::GetSkillDescValue(&hero, 2, plain, 2.0f).desc, "plain 100%");
}

TEST_F(SkillDescTest, OtherPassiveSlotsShowTheirPassiveRow) {
    hero.setIdx(101);
    hero.setEvolution(25);
    InfoSkill* skill = skillAt(5, "Guard %.1f%%");
    skill->setPassiveIndex(1401);
    skill->setEffectType(1, 221);
    skill->setEffectValue(1, 0.25f);
    const SkillDesc::InfoDesc desc = SkillDesc::GetSkillDesc_Bug(&hero, 5, skill, 1.0f);
    // The text receives the number 0.25 x 100 = 25 and formats it itself with one decimal, while
    // the row below writes the same effect by the rule of kind 221, with two.
    EXPECT_EQ(desc.desc, "Guard 25.0%");
    ASSERT_TRUE(desc.showRow[0]);
    // The row's name comes from the text key that ends in the passive index, 1401.
    EXPECT_EQ(desc.rowName[0], "Guard");
    EXPECT_EQ(desc.rowValue[0], "25.00%");
    EXPECT_FALSE(desc.showRow[1]);
}

TEST_F(SkillDescTest, HeroWithoutHandMadeTextsGetsNoActiveDescription) {
    hero.setIdx(101);
    hero.setEvolution(kSlotOneLevelOne);
    InfoSkill* skill = skillAt(1, "%.0f");
    skill->setValue(3.0f);
    const SkillDesc::InfoDesc desc = SkillDesc::GetSkillDesc_Bug(&hero, 1, skill, 1.0f);
    // The description is empty rather than the raw "%.0f", although the skill has both a text and
    // a value.
    EXPECT_EQ(desc.desc, "");
    EXPECT_FALSE(desc.showRow[0] || desc.showRow[1] || desc.showRow[2]);
}

TEST_F(SkillDescTest, HeroOneSixtyFirstSkillShowsItsEffectAndEnforcement) {
    hero.setIdx(160);
    hero.setEvolution(kSlotOneLevelOne);
    InfoSkill* skill = skillAt(1, "%.2f%% / %.0f");
    skill->setEffectType(1, 221);
    skill->setEffectValue(1, 0.25f);
    skill->setSkillEnforce(31);
    addEnforce(31, 0.5f, 0.0f, 0.0f);
    const SkillDesc::InfoDesc desc = SkillDesc::GetSkillDesc_Bug(&hero, 1, skill, 1.0f);
    // The effect gives 0.25 x 100 = 25.00 and the enforcement's add value 0.5 x 100 = 50.
    EXPECT_EQ(desc.desc, "25.00% / 50");
    ASSERT_TRUE(desc.showRow[0]);
    EXPECT_EQ(desc.rowName[0], "Attack up");
    EXPECT_EQ(desc.rowValue[0], "25.00%");
    // No step per level is set for the effect, so the next level shows the same value.
    EXPECT_EQ(desc.rowNext[0], "25.00%");
}

TEST_F(SkillDescTest, HeroOneSixtySecondSkillShowsValueAndEffectRows) {
    hero.setIdx(160);
    hero.setEvolution(kSlotTwoLevelThree);
    InfoSkill* skill = skillAt(2, "%.0f %.0f %.0f");
    skill->setValue(2.0f);
    skill->setValueAdd(1.0f);
    skill->setAttackCount(2);
    skill->setEffectType(1, 221);
    skill->setEffectValue(1, 0.1f);
    // Level 3: value 2 + 1 x 3 = 5, times count 2 and ability 10 = 100; no enforcement adds 0.
    const SkillDesc::InfoDesc desc = SkillDesc::GetSkillDesc_Bug(&hero, 2, skill, 10.0f);
    EXPECT_EQ(desc.desc, "100 10 0");
    ASSERT_TRUE(desc.showRow[0]);
    EXPECT_EQ(desc.rowName[0], "Damage");
    EXPECT_EQ(desc.rowValue[0], "100");
    // The next level is 4: (2 + 1 x 4) x 2 x 10 = 120.
    EXPECT_EQ(desc.rowNext[0], "120");
    ASSERT_TRUE(desc.showRow[1]);
    EXPECT_EQ(desc.rowName[1], "Attack up");
    EXPECT_EQ(desc.rowValue[1], "10.00%");
}

TEST_F(SkillDescTest, HeroOneFiftyEightSecondSkillListsBothAddOnLists) {
    // Fourteen whole-number conversions match the space for both add-on lists together; the last
    // conversion receives the enforcement.
    const std::string template14 = "%d %d %d %d %d %d %d %d %d %d %d %d %d %d | %.0f";
    struct Case {
        const char* what;
        std::vector<float> first;
        std::vector<float> second;
        const char* expected;
    };
    std::vector<float> fifteen;
    // The extra 0.001 keeps 100 x value just above n, so that cutting it to a whole number gives n
    // even where the float for n / 100 lies slightly below it.
    for (int n = 1; n <= 15; ++n) fifteen.push_back(static_cast<float>(n) / 100.0f + 0.001f);
    // The second list follows directly on the first, and unused places print 0; 0.125 is cut to 12
    // and 0.0625 to 6. Fifteen rows fill all fourteen places, so row 15 and the second list's 0.75
    // are dropped. In the last case the only argument is the fractional 20: the whole-number
    // conversions do not take it and print 0.
    const Case cases[] = {
        {"three and two rows", {0.125f, 0.25f, 0.5f}, {0.75f, 0.0625f}, "12 25 50 75 6 0 0 0 0 0 0 0 0 0 | 50"},
        {"a first list longer than the array", fifteen, {0.75f}, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 | 50"},
        // Without a second list the text gets the first effect value alone.
        {"an empty second list", {0.125f}, {}, "0 0 0 0 0 0 0 0 0 0 0 0 0 0 | 20"},
    };
    hero.setIdx(158);
    hero.setEvolution(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case reuses the indices 7, 8 and 32, so rows left from the case before would be
        // mixed into this one.
        GameManager::getInstance().skills().characterRandomSkillList.clear();
        GameManager::getInstance().skills().enforceSkillList.clear();
        InfoSkill* skill = skillAt(2, template14);
        skill->setSkillAddon(7);
        skill->setSkillAddon2(8);
        skill->setSkillEnforce(32);
        skill->setEffectType(1, 302);
        skill->setEffectValue(1, 20.0f);
        addEnforce(32, 0.5f, 0.0f, 0.0f);
        addRandomRows(7, c.first);
        addRandomRows(8, c.second);
        EXPECT_EQ(SkillDesc::GetSkillDesc_Bug(&hero, 2, skill, 1.0f).desc, c.expected);
    }
}

TEST_F(SkillDescTest, AddOnListsOfTheOtherSlotsFillTheirOwnArrays) {
    hero.setIdx(158);
    hero.setEvolution(0);
    InfoSkill* third = skillAt(3, "%d %d %d %d %d %d %d");
    third->setSkillAddon(9);
    addRandomRows(9, {0.5f, 0.25f, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f});
    // This slot passes six values: the seventh row's 0.6 is dropped and the seventh conversion
    // prints 0.
    EXPECT_EQ(SkillDesc::GetSkillDesc_Bug(&hero, 3, third, 1.0f).desc, "50 25 10 20 30 40 0");

    // Hero 159 takes the first two rows without the factor 100 and multiplies them by the ability.
    hero.setIdx(159);
    InfoSkill* first = skillAt(1, "%.0f %.0f %.0f");
    first->setSkillAddon(10);
    addRandomRows(10, {3.5f, 2.0f, 9.0f});
    // 3.5 is cut to 3 before the ability of 10 multiplies it, which gives 30 and not 35. The third
    // row is not passed at all.
    EXPECT_EQ(SkillDesc::GetSkillDesc_Bug(&hero, 1, first, 10.0f).desc, "30 20 0");
}

TEST_F(SkillDescTest, HeroOneFiftySevenSecondSkillLowersItsEnforcementWithLevel) {
    struct Case {
        int evolution;
        const char* expected;
    };
    // Level 3 uses 0.5 - 0.125 x 2; level 0 the effect value alone.
    const Case cases[] = {{kSlotTwoLevelThree, "25 25"}, {0, "50 50"}};
    hero.setIdx(157);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.evolution);
        hero.setEvolution(c.evolution);
        GameManager::getInstance().skills().enforceSkillList.clear();
        InfoSkill* skill = skillAt(2, "%.0f|%.0f|%.0f|%.0f %.0f");
        skill->setSkillEnforce(33);
        addEnforce(33, 0.0f, 0.5f, 0.125f);
        const std::string desc = SkillDesc::GetSkillDesc_Bug(&hero, 2, skill, 1.0f).desc;
        // Only the part after the last bar is compared, that is the fourth and fifth values, which
        // are both the enforcement.
        EXPECT_EQ(desc.substr(desc.rfind('|') + 1), c.expected);
    }
}

TEST_F(SkillDescTest, EnforcedActiveSkillsHandTheirTextsTheValuesOfTheirHeroAndSlot) {
    // At level 0: V = 2 x count 1 x ability 10 = 20; with the enforcement's
    // add 3, T - V = 30, 100 x F = 7, ability x F = 0.7, 100 x D = 300; E1 = 4, E2 = 5. One
    // conversion more than the case passes shows that nothing else was passed.
    struct Case {
        int heroIdx;
        int slot;
        bool enforced;
        const char* format;
        const char* expected;
        bool valueRow;
    };
    // V is the skill's own value and T the value with the add of 3 joined before the
    // multiplication: (2 + 3) x 1 x 10 = 50, so T - V = 30. A "0.0" is a zero that was passed, as
    // in the unenforced cases; a bare "0" is a conversion that received nothing.
    const Case cases[] = {
        {156, 1, true, "%.1f %.1f %.1f", "20.0 30.0 0", true},
        {156, 1, false, "%.1f %.1f %.1f", "20.0 0.0 0", true},
        {156, 2, true, "%.1f %.1f %.1f %.1f", "20.0 30.0 0.7 0", true},
        {156, 3, true, "%.1f %.1f %.1f %.1f", "20.0 30.0 7.0 0", true},
        {157, 1, true, "%.1f %.1f %.1f %.1f", "20.0 30.0 7.0 0", true},
        {157, 3, true, "%.1f %.1f", "7.0 0", false},
        {157, 3, false, "%.1f %.1f", "0.0 0", false},
        {158, 1, true, "%.1f %.1f %.1f %.1f %.1f", "4.0 5.0 20.0 7.0 0", true},
        {159, 2, true, "%.1f %.1f", "300.0 0", false},
        {159, 3, true, "%.1f %.1f %.1f %.1f", "20.0 30.0 7.0 0", true},
        {160, 3, true, "%.1f %.1f %.1f %.1f", "20.0 30.0 7.0 0", true},
    };
    hero.setEvolution(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heroIdx << " slot " << c.slot << (c.enforced ? "" : " unenforced"));
        GameManager::getInstance().skills().enforceSkillList.clear();
        hero.setIdx(c.heroIdx);
        InfoSkill* skill = skillAt(c.slot, c.format);
        // The expected numbers hold at level 0 only, so a hero whose slot has another level stops
        // the test here.
        ASSERT_EQ(hero.getSkillLevel(c.slot), 0);
        skill->setValue(2.0f);
        skill->setEffectType(1, 302);
        skill->setEffectValue(1, 4.0f);
        skill->setEffectType(2, 303);
        skill->setEffectValue(2, 5.0f);
        skill->setSkillEnforce(34);
        // The skill names row 34 in every case; without enforcement that row is absent, which is
        // why the list is cleared above.
        if (c.enforced) addEnforce(34, 3.0f, 0.07f, 0.0f);
        const SkillDesc::InfoDesc desc = SkillDesc::GetSkillDesc_Bug(&hero, c.slot, skill, 10.0f);
        EXPECT_EQ(desc.desc, c.expected);
        EXPECT_EQ(desc.showRow[0], c.valueRow);
        EXPECT_FALSE(desc.showRow[1] || desc.showRow[2]);
        if (!c.valueRow) continue;
        // Hero 158's first skill rows its first effect; the others their own value.
        EXPECT_EQ(desc.rowValue[0], c.heroIdx == 158 ? "4" : "20");
    }
}

TEST_F(SkillDescTest, OutOfRangeTableNumbersPrintTheRangesEndInsteadOfBreaking) {
    struct Case {
        float attackRange;
        const char* expected;
    };
    // Converting a float outside the range of int, or a NaN, is undefined in C++, so the range is
    // limited first: 3e9 ends at the largest int and NaN becomes 0. Within the range the fraction
    // is cut toward zero, -2.9 to -2.
    const Case cases[] = {{3e9f, "2147483647"},
                          {-2.9f, "-2"},
                          {std::numeric_limits<float>::quiet_NaN(), "0"}};
    hero.setIdx(101);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        InfoSkill* skill = skillAt(4, "{attack_range}");
        skill->setAttackRange(c.attackRange);
        EXPECT_EQ(SkillDesc::GetSkillDescValue(&hero, 4, skill, 1.0f).desc, c.expected);
    }

    hero.setIdx(158);
    hero.setEvolution(0);
    InfoSkill* third = skillAt(3, "%d %d");
    third->setSkillAddon(11);
    // Add-on values are multiplied by 100 and printed as 64-bit numbers, so the limits here are
    // those of long long, not of int.
    addRandomRows(11, {1e30f, -1e30f});
    EXPECT_EQ(SkillDesc::GetSkillDesc_Bug(&hero, 3, third, 1.0f).desc,
              std::to_string(LLONG_MAX) + " " + std::to_string(LLONG_MIN));

    // A hero index far outside the hand-made ones still gets no active description.
    hero.setIdx(INT_MAX);
    InfoSkill* first = skillAt(1, "%.0f");
    EXPECT_EQ(SkillDesc::GetSkillDesc_Bug(&hero, 1, first, 1.0f).desc, "");
}

}  // namespace
