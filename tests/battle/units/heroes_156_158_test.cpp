/*
 * These tests drive three heroes through their skill callbacks and read the outcome from recording
 * targets, held effects and the body animation. Each test builds a record, adjusts its skills,
 * creates the hero from it and calls the start and hit steps by hand. Table rows and skill
 * settings go in before the hero is used. The enforced state is either earned by counting uses or
 * written straight into `enforceSkill`, so a skill's enforced form can be tested without the
 * count. Tests that loop over cases clear the field after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/effect_skill.h"
#include "battle/units/u156_bugdealer.h"
#include "battle/units/u157_bugtanker.h"
#include "battle/units/u158_bughealer.h"
#include "enforce_field.h"

namespace {

using EnforceHeroTest = EnforceFieldTest;

// The 3.7 in the record becomes a period of 3, its fraction dropped. Three plain uses are then
// followed by an enforced one, so uses 4, 8 and 12 of the twelve are enforced. A supporter with
// the same record gets none.
TEST_F(EnforceHeroTest, EveryUsePastThePeriodIsEnforcedUntilItsFirstHit) {
    addEnforceRow(1, 0, 0.0f, 0.0f, 0.0f);
    for (bool supporter : {false, true}) {
        SCOPED_TRACE(supporter ? "supporter" : "fighter");
        auto* hero = enforceHero<U156_BugDealer>(enforceRecord(156, 3.7f, 1), {200, 200});
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->enforceSkillPeriod, 3);
        hero->supporter = supporter;
        for (int use = 1; use <= 12; ++use) {
            SCOPED_TRACE(use);
            hero->idle(true);
            hero->useSkill(1);
            const bool enforced = !supporter && use % 4 == 0;
            EXPECT_EQ(hero->enforceSkill, enforced);
            // The period-th use already marks the next one as enforced.
            EXPECT_EQ(hero->enforceSkill2, !supporter && (use % 4 == 3 || use % 4 == 0));
            EXPECT_EQ(bodyAnimation(hero), enforced ? "skill_1_ex" : "skill_1");
            // The hit event ends the enforced state, so the flag and the animation have to be read
            // before it.
            hitEvent(hero);
            EXPECT_FALSE(hero->enforceSkill);
        }
    }
}

// A period of 0 switches enforcement off instead of making every use enforced, even though the
// record still names an enforce row.
TEST_F(EnforceHeroTest, WithoutTheEnforceSkillNoUseIsEnforced) {
    auto* hero = enforceHero<U156_BugDealer>(enforceRecord(156, 0.0f, 1), {200, 200});
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->enforceSkillPeriod, 0);
    for (int use = 1; use <= 5; ++use) {
        hero->idle(true);
        hero->useSkill(2);
        EXPECT_FALSE(hero->enforceSkill);
        hitEvent(hero);
    }
}

// The hit event lands the first hit, even with a count of 0 or 1, and the timer adds the rest. The
// expected spacing is half the attack interval divided by the count: 0.5 / 4 = 0.125 s, or 0.5 / 2
// = 0.25 s.
TEST_F(EnforceHeroTest, BugDealerChainHitsTheTargetCountTimesAndStopsOnceItIsDown) {
    const struct {
        int count;
        int downAfter;  // hits after which the target's HP is 0; 0: never
        std::vector<float> laterHits;
    } cases[] = {
        {4, 0, {0.125f, 0.25f, 0.375f}},
        {2, 0, {0.25f}},
        {1, 0, {}},
        {0, 0, {}},
        {4, 2, {0.125f}},
    };
    for (const auto& c : cases) {
        // Count and downAfter together name the case: 40 is the full chain of four, 42 the one
        // whose target goes down after two hits.
        SCOPED_TRACE(c.count * 10 + c.downAfter);
        SkilledRecord* record = enforceRecord(156, 0.0f, 0);
        skillOf(record, 3)->setAttackCount(c.count);
        auto* hero = enforceHero<U156_BugDealer>(record, {200, 200});
        ASSERT_NE(hero, nullptr);
        // The attack interval a set-up takes, which spaces the chain's hits: 1 s.
        hero->attackSpeed = 1.0f;
        HitCounter* target = counterAt({240, 200});
        target->setMaxHp(1000);
        hero->actionTarget = target;
        hero->useSkill(3);
        stepSeconds(0.5f);
        hitEvent(hero);
        ASSERT_EQ(target->hitsOfSkill(3), 1);
        std::vector<float> later;
        float clock = 0.0f;
        // Forty frames of 0.0125 s cover 0.5 s from the first hit, past the last expected one at
        // 0.375 s.
        for (int frame = 0; frame < 40; ++frame) {
            // HP drops before the frame is stepped. With downAfter 2 the hit at 0.125 s is the
            // second, and those due at 0.25 and 0.375 s must not come.
            if (c.downAfter > 0 && target->hitsOfSkill(3) >= c.downAfter) target->currentHP = 0;
            const int before = target->hitsOfSkill(3);
            stepSeconds(0.0125f, 0.0125f);
            clock += 0.0125f;
            if (target->hitsOfSkill(3) > before) later.push_back(clock);
        }
        // The sizes must match before the loop indexes both lists. The 0.02 s tolerance is wider
        // than one frame, since a hit is only noticed at a frame's end.
        ASSERT_EQ(later.size(), c.laterHits.size());
        for (std::size_t i = 0; i < later.size(); ++i) EXPECT_NEAR(later[i], c.laterHits[i], 0.02f);
        clearField();
    }
}

TEST_F(EnforceHeroTest, BugDealerShotTakesTheFirstLivingEnemyOfItsRectangle) {
    SkilledRecord* record = enforceRecord(156, 0.0f, 0);
    skillOf(record, 2)->setEffectType(1, EFFECT_ATTACK_UP);
    skillOf(record, 2)->setEffectTime(1, 5.0f);
    skillOf(record, 2)->setEffectValue(1, 10.0f);
    // The angle column holds the rectangle's width; without a target it points up the field.
    skillOf(record, 2)->setAttackAngle(100.0f);
    for (bool enemies : {false, true}) {
        SCOPED_TRACE(enemies ? "enemies in the rectangle" : "an empty rectangle");
        auto* hero = enforceHero<U156_BugDealer>(record, {200, 200});
        ASSERT_NE(hero, nullptr);
        HitCounter* living = nullptr;
        if (enemies) {
            // The dying enemy stands nearer, 30 units away against 60, so a pick by distance that
            // ignored the state would choose it and fail.
            counterAt({200, 230})->setState(CharacterNode::STATE_DIE);
            living = counterAt({200, 260});
        }
        hero->skill2_Start(2);
        hero->skill2_Hit(2);
        EXPECT_EQ(hero->getActionTarget(), living);
        // The attack bonus goes to the shooter, and only when the shot found somebody.
        EXPECT_EQ(hero->isEffectSkill(EFFECT_ATTACK_UP), enemies);
        if (living != nullptr) { EXPECT_EQ(living->hitsOfSkill(2), 1); }
        clearField();
    }
}

// The enforce row's effect lands on the tanker in both cases. With two allies exactly one more
// receives it; counting them leaves open which one is picked.
TEST_F(EnforceHeroTest, BugTankerEnforcedTauntReachesItselfAndOneOtherMember) {
    addEnforceRow(2, EFFECT_ATTACK_UP, 0.0f, 5.0f, 10.0f);
    for (int others : {0, 2}) {
        SCOPED_TRACE(others);
        auto* hero = enforceHero<U157_BugTanker>(enforceRecord(157, 0.0f, 2), {200, 200});
        ASSERT_NE(hero, nullptr);
        std::vector<HitCounter*> team;
        for (int i = 0; i < others; ++i) team.push_back(counterAt({150.0f - 10.0f * i, 200}, true));
        hero->enforceSkill = true;
        hero->skill2_Hit(2);
        EXPECT_TRUE(hero->isEffectSkill(EFFECT_ATTACK_UP));
        int reached = 0;
        for (HitCounter* member : team) reached += member->isEffectSkill(EFFECT_ATTACK_UP) ? 1 : 0;
        EXPECT_EQ(reached, others > 0 ? 1 : 0);
        clearField();
    }
}

// The tanker receives the guard effect either way. An ally at 500 of 1000 HP shares it, while one
// at full HP is passed over.
TEST_F(EnforceHeroTest, BugTankerGuardGoesToTheMostWoundedOtherAlly) {
    SkilledRecord* record = enforceRecord(157, 0.0f, 0);
    skillOf(record, 3)->setEffectType(1, EFFECT_ATTACK_UP);
    skillOf(record, 3)->setEffectTime(1, 5.0f);
    skillOf(record, 3)->setEffectValue(1, 10.0f);
    for (bool wounded : {false, true}) {
        SCOPED_TRACE(wounded ? "a wounded ally" : "every ally at full HP");
        auto* hero = enforceHero<U157_BugTanker>(record, {200, 200});
        ASSERT_NE(hero, nullptr);
        HitCounter* ally = counterAt({180, 200}, true);
        ally->setMaxHp(1000);
        ally->currentHP = wounded ? ally->getMaxHP() / 2 : ally->getMaxHP();
        hero->skill3_Hit(3);
        EXPECT_TRUE(hero->isEffectSkill(EFFECT_ATTACK_UP));
        EXPECT_EQ(ally->isEffectSkill(EFFECT_ATTACK_UP), wounded);
        clearField();
    }
}

// The record's period is 3, so a count of 4 stands for an enforced use. A leap with nobody to
// reach still spends it: flag and count are both reset, and the next use does not inherit them.
TEST_F(EnforceHeroTest, BugTankerLeapWithoutALivingTargetEndsTheSkillAtOnce) {
    auto* hero = enforceHero<U157_BugTanker>(enforceRecord(157, 3.7f, 0), {200, 200});
    ASSERT_NE(hero, nullptr);
    // Entering skill 1 first makes the later idle state a result of the call, not the state the
    // hero began in.
    hero->changeAnimation(CharacterNode::STATE_SKILL1, true);
    hero->enforceSkill = true;
    hero->enforceSkillCount = 4;
    hero->skill1_Start(1);
    EXPECT_EQ(hero->getState(), CharacterNode::STATE_IDLE);
    EXPECT_FALSE(hero->enforceSkill);
    EXPECT_EQ(hero->enforceSkillCount, 0);
}

TEST_F(EnforceHeroTest, BugHealerEnforceTimeReadsSkillThreeForHigherNumbers) {
    // The two rows differ only in their time, so the returned seconds tell which row was read: 2
    // for skill 3's row, 9 for the one the record was built with.
    addEnforceRow(7, 0, 0.0f, 2.0f, 0.0f);
    addEnforceRow(8, 0, 0.0f, 9.0f, 0.0f);
    SkilledRecord* record = enforceRecord(158, 3.7f, 8);
    skillOf(record, 3)->setSkillEnforce(7);
    auto* hero = enforceHero<U158_BugHealer>(record, {200, 200});
    ASSERT_NE(hero, nullptr);
    const struct {
        int n;
        bool enforced;
        float seconds;
    } cases[] = {{5, true, 2.0f}, {3, true, 2.0f}, {1, true, 9.0f}, {5, false, 0.0f}, {1, false, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        hero->enforceSkill = c.enforced;
        EXPECT_FLOAT_EQ(hero->getEnforceSkillTime(c.n), c.seconds);
    }
}

// Row 7 adds 4 to values and 2 s to times. Enforced skill 3 stretches the ally's buff from 5 to 7
// s and the enemy's debuff from 3 to 5 s; enforced skill 2 raises its add-on value from 10 to 14.
TEST_F(EnforceHeroTest, BugHealerEnforcedSkillThreeLengthensWhatItGivesAndSkillTwoRaisesValues) {
    addEnforceRow(7, 0, 4.0f, 2.0f, 0.0f);
    // Two rows of one kind: the pick is random, the kind and its values are not.
    for (int addOn : {30, 31}) {
        const int kind = addOn == 30 ? EFFECT_ATTACK_SPEED_DOWN : EFFECT_MAGIC_UP;
        addRandomRow(addOn, 1, kind, 3, 10.0f);
        addRandomRow(addOn, 1, kind, 3, 10.0f);
    }
    const struct {
        bool enforced;
        float allyBuffTime;
        float enemyDebuffTime;
        float addOnBuffValue;
    } cases[] = {{false, 5.0f, 3.0f, 10.0f}, {true, 7.0f, 5.0f, 14.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enforced ? "enforced" : "plain");
        SkilledRecord* record = enforceRecord(158, 0.0f, 7);
        skillOf(record, 3)->setEffectType(1, EFFECT_ATTACK_UP);
        skillOf(record, 3)->setEffectTime(1, 5.0f);
        skillOf(record, 3)->setEffectValue(1, 10.0f);
        skillOf(record, 3)->setSkillAddon(30);
        skillOf(record, 2)->setSkillAddon(31);
        auto* hero = enforceHero<U158_BugHealer>(record, {200, 200});
        ASSERT_NE(hero, nullptr);
        HitCounter* ally = counterAt({220, 200}, true);
        HitCounter* enemy = counterAt({230, 200});
        hero->enforceSkill = c.enforced;
        hero->skill3_Start(3);
        hero->skill3_Hit(3);
        const EffectSkill* buff = heldEffect(ally, EFFECT_ATTACK_UP);
        ASSERT_NE(buff, nullptr);
        EXPECT_FLOAT_EQ(buff->time, c.allyBuffTime);
        const EffectSkill* debuff = heldEffect(enemy, EFFECT_ATTACK_SPEED_DOWN);
        ASSERT_NE(debuff, nullptr);
        EXPECT_FLOAT_EQ(debuff->time, c.enemyDebuffTime);

        // Set again so that the skill 2 half does not depend on what skill 3's hit left in the
        // flag.
        hero->enforceSkill = c.enforced;
        hero->skill2_Start(2);
        hero->skill2_Hit(2);
        const EffectSkill* given = heldEffect(ally, EFFECT_MAGIC_UP);
        ASSERT_NE(given, nullptr);
        EXPECT_FLOAT_EQ(given->value, c.addOnBuffValue);
        // The time is 3 s in both cases: enforced skill 2 changes the value and leaves the
        // duration alone.
        EXPECT_FLOAT_EQ(given->time, 3.0f);
        clearField();
    }
}

}  // namespace
