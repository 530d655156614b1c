/*
 * Checks that a legend hero's skills 2 and 3 strike a nearby enemy as they start, and that skill 3
 * sends one more blast a second later. The enemy is a DamageTaker that records its hits, so the
 * tests count entries per skill. Hero and enemy are made anew for each case and clearField ends
 * it, as a leftover taker would still stand in reach.
 */
#include <gtest/gtest.h>

#include "battle/units/u201_bormic.h"
#include "enforce_field.h"

namespace {

class LegendHeroTest : public EnforceFieldTest {
protected:
    U201_Bormic* legend() {
        SkilledRecord* record = enforceRecord(101, 3.7f, 0);
        record->isLegend(true);
        // The blast's factor: the expected damage below is the hero's attack damage times 2. Slot
        // 4 is filled because the cool time of 3.7 is above zero.
        extraSkill(record, 4)->setValue(2.0f);
        // An attack of its own, so that the blast's factor shows in the damage.
        for (int stat = 1; stat <= 4; ++stat) record->setBaseStat(stat, 1000);
        return enforceHero<U201_Bormic>(record, {200, 200});
    }
};

TEST_F(LegendHeroTest, SkillsTwoAndThreeStrikeAroundTheHeroAtTheirStart) {
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        U201_Bormic* hero = legend();
        ASSERT_NE(hero, nullptr);
        DamageTaker* enemy = takerAt({230, 200});
        ASSERT_EQ(hero->getActionTarget(), nullptr);
        if (n == 2) hero->skill2_Start(n);
        else hero->skill3_Start(n);
        EXPECT_EQ(enemy->ofSkill(n).size(), 1u);
        // The later hit hooks must add nothing: one hit in all, from the start.
        hero->skill1_Hit(1);
        hero->skill2_Hit(2);
        hero->skill3_Hit(3);
        EXPECT_EQ(enemy->taken.size(), 1u);
        clearField();
    }
}

TEST_F(LegendHeroTest, ASecondAfterSkillThreeOneBlastFollowsEvenAfterDeath) {
    const struct {
        const char* name;
        bool supporter;
        bool dies;
        bool removed;
        std::size_t blasts;
    } cases[] = {
        {"fighting", false, false, false, 1},
        {"as a supporter", true, false, false, 1},
        {"after its death", false, true, false, 1},
        {"once removed", false, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        U201_Bormic* hero = legend();
        ASSERT_NE(hero, nullptr);
        hero->supporter = c.supporter;
        DamageTaker* enemy = takerAt({230, 200});
        const double expected = hero->getAttackDamage(enemy) * 2.0;
        ASSERT_GT(expected, 0.0);
        hero->skill3_Start(3);
        const std::size_t atStart = enemy->ofSkill(3).size();
        if (c.dies) hero->die(nullptr);
        if (c.removed) hero->removeFromParent();
        // 0.9 s is short of the blast and 1.1 s is past it; the further second shows that it does
        // not repeat.
        stepSeconds(0.9f);
        EXPECT_EQ(enemy->ofSkill(3).size(), atStart);
        stepSeconds(0.2f);
        const auto taken = enemy->ofSkill(3);
        ASSERT_EQ(taken.size(), atStart + c.blasts);
        if (c.blasts > 0) { EXPECT_DOUBLE_EQ(taken.back().damage, expected); }
        stepSeconds(1.0f);
        EXPECT_EQ(enemy->ofSkill(3).size(), atStart + c.blasts);
        clearField();
    }
}

}  // namespace
