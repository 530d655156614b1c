/*
 * Checks how five hero classes, numbers 141 to 145, gather, use and reset two counters,
 * passiveStack1 and passiveStack2. A test builds a hero with slotted(), whose two floats after the
 * position are the values the counters are multiplied by, then mostly calls the attack or skill
 * steps directly, Start before Hit before End, and reads the outcome from the hero or from targets
 * that record their hits. Ticks, flying shots and delayed ends need stepSeconds() to come about,
 * while effects alone are aged with applyEffectSkills().
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/active_skill.h"
#include "battle/effect_skill.h"
#include "battle/units/u141_ashe.h"
#include "battle/units/u142_zechs.h"
#include "battle/units/u143_melmel.h"
#include "battle/units/u144_io.h"
#include "battle/units/u145_cosmos.h"
#include "platform/skeleton/track_entry.h"
#include "slotted_heroes.h"

namespace {

using StackHeroTest = SlottedHeroTest;

// The two counters of any of the five classes.
std::pair<int, int> stacksOf(Character* hero) {
    // The counters are read through the concrete class, so the casts are tried in turn. A hero of
    // another class, or a null pointer, fails them all and yields {-1, -1}, a pair no expectation
    // here contains.
    if (auto* h = dynamic_cast<U141_Ashe*>(hero)) return {h->passiveStack1, h->passiveStack2};
    if (auto* h = dynamic_cast<U142_Zechs*>(hero)) return {h->passiveStack1, h->passiveStack2};
    if (auto* h = dynamic_cast<U143_Melmel*>(hero)) return {h->passiveStack1, h->passiveStack2};
    if (auto* h = dynamic_cast<U144_Io*>(hero)) return {h->passiveStack1, h->passiveStack2};
    if (auto* h = dynamic_cast<U145_Cosmos*>(hero)) return {h->passiveStack1, h->passiveStack2};
    return {-1, -1};
}

// The newest visible effect of the kind.
const EffectSkill* effectOf(const Character* actor, int kind) {
    const EffectSkill* found = nullptr;
    for (const EffectSkill* node : actor->effects) {
        // There is no break on a match: a later node overwrites an earlier one, so the last match
        // in list order is returned, and null if nothing matches.
        if (node->isVisible() && node->effect == kind) found = node;
    }
    return found;
}

TEST_F(StackHeroTest, AttackHitsFeedBothCountersUpToTwentyWhileThePassivesAreLearned) {
    // The evolution decides which counters move: at 4 both rise with each hit, at 1 only the
    // first, at 0 neither. The entries for 21 and 30 hits show that the cap of 20 holds.
    const struct {
        int evolution;
        std::vector<std::pair<int, std::pair<int, int>>> after;  // attack hits -> (s1, s2)
    } cases[] = {
        {4, {{1, {1, 1}}, {20, {20, 20}}, {21, {20, 20}}, {30, {20, 20}}}},
        {1, {{20, {20, 0}}}},  // slot 5 is learned only later
        {0, {{20, {0, 0}}}},
    };
    for (int idx = 141; idx <= 145; ++idx) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(idx) + " evolution " + std::to_string(c.evolution));
            auto* hero = slotted<Unit>(idx, {300, 300}, 0.1f, 0.1f, c.evolution);
            ASSERT_NE(hero, nullptr);
            hero->actionTarget = takerAt({350, 300});
            int hits = 0;
            for (const auto& [count, stacks] : c.after) {
                // The count is a running total, not an increment: going from 20 to 21 adds one
                // hit, from 21 to 30 nine more.
                for (; hits < count; ++hits) hero->attack_Hit();
                EXPECT_EQ(stacksOf(hero), stacks) << "after " << count;
            }
        }
    }
}

TEST_F(StackHeroTest, AsheHandsHerCriticalStackToEveryLivingAllyButHerselfAndItsEndResetsCounters) {
    auto* ashe = slotted<U141_Ashe>(141, {300, 300}, 0.1f, 0.1f);
    DamageTaker* ally = takerAt({320, 300}, true);
    DamageTaker* fallen = takerAt({340, 300}, true);
    // This ally must be dead before the skill ends, so that the hand-out has a fallen ally to pass
    // over.
    fallen->die(nullptr);
    ashe->getInfo()->getInfoSkill(3)->setEffectTime(1, 5.0f);
    // With no stacks the living ally still receives the effect, only with value 0, so the presence
    // of the node says nothing about the stacks.
    ashe->passiveStack2 = 0;
    ashe->skill3_End(3);
    const EffectSkill* given = effectOf(ally, EFFECT_CRITICAL_DAMAGE_UP);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->value, 0.0f);
    EXPECT_EQ(effectOf(fallen, EFFECT_CRITICAL_DAMAGE_UP), nullptr);
    EXPECT_EQ(effectOf(ashe, EFFECT_CRITICAL_DAMAGE_UP), nullptr);
    EXPECT_EQ(ashe->passiveStack2, 0);

    // With stacks the value is P5 × s2, and s2 is spent.
    ashe->passiveStack2 = 10;
    ashe->skill3_End(3);
    ASSERT_NE(effectOf(ally, EFFECT_CRITICAL_DAMAGE_UP), nullptr);
    // P5 is 0.1 here, so 10 stacks give 0.1 x 10 = 1.0. Her own share is read through
    // getCriticalDmgIncStackVal() and still answers 1.0 although the counter is already back at 0.
    EXPECT_FLOAT_EQ(effectOf(ally, EFFECT_CRITICAL_DAMAGE_UP)->value, 1.0f);
    EXPECT_FLOAT_EQ(ashe->getCriticalDmgIncStackVal(), 1.0f);
    EXPECT_EQ(ashe->passiveStack2, 0);

    // The end of her splash buff clears the first counter.
    ashe->passiveStack1 = 12;
    // The buff lasts 1 s and is aged in two steps of 0.6 s. After the first step 0.4 s remain and
    // the counter keeps its 12; the second passes the end and clears it.
    ASSERT_NE(ashe->addEffectSkill(ashe, EFFECT_SPLASH_ATTACK, 1.0f, 0.0, true), nullptr);
    ashe->applyEffectSkills(0.6f);
    EXPECT_EQ(ashe->passiveStack1, 12);
    ashe->applyEffectSkills(0.6f);
    EXPECT_EQ(ashe->passiveStack1, 0);
}

TEST_F(StackHeroTest, TheEndOfTheirOwnBuffsResetsZechsAndMelmelsCounters) {
    // Each row ends one effect and names the counter it resets. The kinds differ by hero: a dodge
    // that ends clears Melmel's second counter, but in the last row it leaves both of Zechs's
    // alone.
    const struct {
        int idx;
        E_CHARACTER_EFFECT kind;
        std::pair<int, int> after;  // (s1, s2) from (5, 7)
    } cases[] = {
        {143, EFFECT_DODGE, {5, 0}},
        {143, EFFECT_HERO143_STACK, {0, 7}},
        {142, EFFECT_DAMAGE_SHARE, {5, 0}},
        {142, EFFECT_ALLY_DEBUFF_GUARD, {0, 7}},
        {142, EFFECT_DODGE, {5, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.idx) + " ending " + std::to_string(static_cast<int>(c.kind)));
        auto* hero = slotted<Unit>(c.idx, {300, 300}, 0.0f, 0.0f);
        ASSERT_NE(hero, nullptr);
        // The hero was made as a plain Unit, so the start values go in through the concrete class.
        // For a given row just one of the two casts succeeds.
        if (auto* zechs = dynamic_cast<U142_Zechs*>(hero)) {
            zechs->passiveStack1 = 5;
            zechs->passiveStack2 = 7;
        }
        if (auto* melmel = dynamic_cast<U143_Melmel*>(hero)) {
            melmel->passiveStack1 = 5;
            melmel->passiveStack2 = 7;
        }
        ASSERT_NE(hero->addEffectSkill(hero, c.kind, 1.0f, 0.0, true), nullptr);
        hero->applyEffectSkills(0.6f);
        // A life of 1 s against steps of 0.6 s puts the end in the second step. This first
        // comparison proves that receiving the buff changes no counter, only its end does.
        EXPECT_EQ(stacksOf(hero), std::make_pair(5, 7));
        hero->applyEffectSkills(0.6f);
        EXPECT_EQ(stacksOf(hero), c.after);
    }
}

TEST_F(StackHeroTest, AsheWithoutATargetTakesTheFirstEnemyOfHerRectangle) {
    auto* ashe = slotted<U141_Ashe>(141, {300, 300}, 0.0f, 0.0f);
    ashe->getInfo()->getInfoSkill(3)->setAttackAngle(100.0f);  // the rectangle's width
    ashe->skill3_Start(3);
    ashe->skill3_Hit(3);  // nobody in the rectangle: nothing fired, nobody hit
    EXPECT_EQ(ashe->getActionTarget(), nullptr);

    DamageTaker* enemy = takerAt({300, 320});
    // The whole cast is repeated from Start now that somebody stands 20 units away; the earlier
    // empty cast must not have left anything that blocks this one.
    ashe->skill3_Start(3);
    ashe->skill3_Hit(3);
    EXPECT_EQ(ashe->getActionTarget(), enemy);
    // The enemy found is kept as the action target only; the hero's ordinary target stays null.
    EXPECT_EQ(ashe->getTarget(), nullptr);
    EXPECT_EQ(enemy->hitsOfSkill(3), 1);
}

TEST_F(StackHeroTest, MelmelShieldsHerselfByHerFirstStackAndDodgesByHerSecond) {
    auto* melmel = slotted<U143_Melmel>(143, {300, 300}, 0.25f, 0.05f);
    // The time of skill slot 4 becomes the duration of the shield, which is why 7 s is expected
    // below.
    melmel->getInfo()->getInfoSkill(4)->setTime(7.0f);
    melmel->setMaxHp(8000);
    melmel->actionTarget = takerAt({350, 300});
    for (int hit = 0; hit < 3; ++hit) melmel->attack_Hit();
    const EffectSkill* shield = effectOf(melmel, EFFECT_SHIELD);
    ASSERT_NE(shield, nullptr);
    // The third hit counts itself before the shield is worked out: 3 stacks x 0.25 x 8000 maximum
    // HP = 6000.
    EXPECT_FLOAT_EQ(shield->value, 6000.0f);
    EXPECT_FLOAT_EQ(shield->time, 7.0f);
    EXPECT_TRUE(shield->forced);

    // The dodge chance is stacks x 0.05, so 20 stacks make 1.0 and each of the 20 hits must miss.
    // With 0 stacks the test only asks that at least one hit lands, which leaves room for other
    // sources of a miss.
    const struct {
        int second;
        bool misses;
    } cases[] = {{20, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        auto* dodger = slotted<U143_Melmel>(143, {500, 500}, 0.0f, 0.05f);
        dodger->setMaxHp(1000);
        dodger->setState(CharacterNode::STATE_IDLE);
        dodger->passiveStack2 = c.second;
        DamageTaker* attacker = takerAt({520, 500});
        int untouched = 0;
        for (int hit = 0; hit < 20; ++hit) {
            // HP is refilled before each hit, so that an unchanged 1000 afterwards means this very
            // hit did nothing and earlier damage does not add up.
            dodger->setCurrentHP(1000);
            dodger->hit(attacker, 1, 100.0, false, false, false);
            untouched += dodger->currentHP == 1000 ? 1 : 0;
        }
        if (c.misses) {
            EXPECT_EQ(untouched, 20);
        } else {
            EXPECT_LT(untouched, 20);
        }
    }
}

TEST_F(StackHeroTest, AshesStacksRaiseHerAttackAndHerCriticalMultiplier) {
    auto* ashe = slotted<U141_Ashe>(141, {300, 300}, 0.1f, 0.25f);
    for (int stat = 1; stat <= 4; ++stat) ashe->getInfo()->setBaseStat(stat, 1000);
    DamageTaker* enemy = takerAt({350, 300});
    ashe->actionTarget = enemy;
    // Each hit feeds the first stack before it strikes: 0, then 10 stacks of 0.1.
    ashe->passiveStack1 = -1;
    ashe->attack_Hit();
    // The hit raises 9 to 10, and 1 + 10 x 0.1 = 2 is the ratio checked below. Starting the first
    // attack at -1 gives the undoubled damage to compare with, as the hit raises it to 0.
    ashe->passiveStack1 = 9;
    ashe->attack_Hit();
    ASSERT_EQ(enemy->taken.size(), 2u);
    // Without this guard two damages of zero would satisfy the ratio as well.
    ASSERT_GT(enemy->taken[0].damage, 0.0);
    EXPECT_DOUBLE_EQ(enemy->taken[1].damage, enemy->taken[0].damage * 2.0);

    // The two attacks above may have fed this counter too, so it is set to 0 before the plain
    // multiplier is taken.
    ashe->passiveStack2 = 0;
    const float plain = ashe->getCriticalDamage(enemy, 0.0f);
    ASSERT_GT(plain, 0.0f);
    ashe->passiveStack2 = 8;
    // 8 stacks x 0.25 = 2 are added to the factor 1, which triples the plain value.
    EXPECT_FLOAT_EQ(ashe->getCriticalDamage(enemy, 0.0f), plain * 3.0f);
}

TEST_F(StackHeroTest, ZechsFirstStackResistsOrShortensTheDebuffsHeIsGiven) {
    // The share is stacks x 0.1. Below 1 it shortens the debuff: 5 stacks give 0.5, so 4 s become
    // 2 s. From 1 upwards, at 10 and 20 stacks, the debuff is refused and addEffectSkill() returns
    // null.
    const struct {
        int first;
        bool resisted;
        float time;  // of a 4 s debuff that lands
    } cases[] = {{0, false, 4.0f}, {5, false, 2.0f}, {10, true, 0.0f}, {20, true, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        auto* zechs = slotted<U142_Zechs>(142, {300, 300}, 0.1f, 0.0f);
        DamageTaker* enemy = takerAt({350, 300});
        zechs->passiveStack1 = c.first;
        const EffectSkill* given = zechs->addEffectSkill(enemy, static_cast<E_CHARACTER_EFFECT>(201), 4.0f, 0.0, false);
        EXPECT_EQ(given == nullptr, c.resisted);
        if (given != nullptr) EXPECT_FLOAT_EQ(given->time, c.time);
    }
}

TEST_F(StackHeroTest, ZechsSecondStackRaisesHisDefenceByItsShare) {
    auto* zechs = slotted<U142_Zechs>(142, {300, 300}, 0.0f, 0.01f);
    for (int stat = 1; stat <= 4; ++stat) zechs->getInfo()->setBaseStat(stat, 1000);
    DamageTaker* attacker = takerAt({350, 300});
    zechs->passiveStack2 = 0;
    const double plain = zechs->getExpectDamage(attacker, 0, 1000.0, false, false, false);
    // The defence must take something off to begin with. If g were 0, the raised share would be 0
    // too and the check below would prove nothing.
    ASSERT_LT(plain, 1000.0);
    // Plain is 1000 x (1 - g); two stacks of 0.01 make the share g x 1.02.
    zechs->passiveStack2 = 2;
    // Worked through: if plain were 400, g would be 0.6, the raised share 0.612 and the expected
    // damage 1000 - 1.02 x 600 = 388.
    EXPECT_NEAR(zechs->getExpectDamage(attacker, 0, 1000.0, false, false, false), 1000.0 - 1.02 * (1000.0 - plain),
                0.01);
}

TEST_F(StackHeroTest, ZechsSkillOneDealsItsAttackCountOfHitsATenthOfASecondApart) {
    // An attack count of 0 still deals one hit, so the count works as a number of hits with a
    // minimum of 1.
    const struct {
        int count;
        int hits;
    } cases[] = {{3, 3}, {1, 1}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto* zechs = slotted<U142_Zechs>(142, {0, 0}, 0.0f, 0.0f);
        zechs->getInfo()->getInfoSkill(1)->setAttackCount(c.count);
        DamageTaker* target = takerAt({100, 0});
        zechs->actionTarget = target;
        zechs->skill1_Start(1);
        EXPECT_EQ(zechs->getState(), CharacterNode::STATE_SKILL1);
        // The charge takes 0.1 s; then one hit every 0.1 s, and the end 0.1 s after the last.
        // Checked halfway between the moments, at 0.15, 0.25, ... s.
        stepSeconds(0.05f, 0.01f);
        std::vector<int> seen;
        for (int tenth = 1; tenth <= c.hits + 1; ++tenth) {
            stepSeconds(0.1f, 0.01f);
            seen.push_back(target->hitsOfSkill(1));
        }
        std::vector<int> expected;
        // For three hits the checks at 0.15, 0.25, 0.35 and 0.45 s must read 1, 2, 3, 3; the last
        // one falls after the skill's end and shows that no extra hit came.
        for (int tenth = 1; tenth <= c.hits + 1; ++tenth) expected.push_back(std::min(tenth, c.hits));
        EXPECT_EQ(seen, expected);
        EXPECT_NE(zechs->getState(), CharacterNode::STATE_SKILL1) << "ended 0.1 s after the last hit";
        // Half a second more shows that nothing scheduled by the skill goes on striking after its
        // end.
        stepSeconds(0.5f);
        EXPECT_EQ(target->hitsOfSkill(1), c.hits);
    }
}

TEST_F(StackHeroTest, ZechsSkillThreeSlashStandsAtTheFieldDepthWhateverItsPooledNodeLastHad) {
    auto* zechs = slotted<U142_Zechs>(142, {300, 300}, 0.0f, 0.0f);
    DamageTaker* target = takerAt({400, 300});
    zechs->actionTarget = target;
    // A depth left on the pooled nodes by an earlier use.
    for (ActiveSkill* node : zechs->activeSkills[2]) node->setLocalZOrder(7);
    zechs->skill3_Start(3);
    zechs->skill3_Hit(3);
    int shown = 0;
    for (ActiveSkill* node : zechs->activeSkills[2]) {
        // Unused nodes of the pool keep the depth 7 given above, so only the visible one is
        // compared. The count of exactly 1 makes sure the loop did compare something.
        if (!node->isVisible()) continue;
        ++shown;
        EXPECT_EQ(node->getLocalZOrder(), 2001);
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(target->hitsOfSkill(3), 1);
}

TEST_F(StackHeroTest, CosmosRunsItsCoolTimesFasterByItsSecondStackAndEverySpeedUp) {
    // The two speed-ups multiply. 10 stacks x 0.05 give 1.5; an effect of 0.2 makes it 1.2 x 1.5 =
    // 1.8 per second, where adding the shares would give 1.7.
    const struct {
        double speedUp;  // 0: none
        float perSecond;
    } cases[] = {{0.0, 1.5f}, {0.2, 1.2f * 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speedUp);
        auto* cosmos = slotted<U145_Cosmos>(145, {300, 300}, 0.0f, 0.05f);
        cosmos->coolTimeRate = 1.0f;
        cosmos->passiveStack2 = 10;
        if (c.speedUp > 0.0) {
            ASSERT_NE(cosmos->addEffectSkill(cosmos, EFFECT_COOLTIME_SPEED_UP, 30.0f, c.speedUp, true), nullptr);
        }
        // Starting from 0 and advancing by one second makes the skill's current cool time equal to
        // the rate itself.
        cosmos->setSkillCoolTime(1, 0.0f);
        cosmos->calculateCoolTime(1.0f);
        EXPECT_FLOAT_EQ(cosmos->getSkillCooltimeCurrent(1), c.perSecond);
    }
}

TEST_F(StackHeroTest, CosmosFieldTicksKeepTheStackCopyTakenWhenSkillTwoHit) {
    auto* cosmos = slotted<U145_Cosmos>(145, {300, 300}, 0.5f, 0.0f, 4, 3.0f);
    for (int stat = 1; stat <= 4; ++stat) cosmos->getInfo()->setBaseStat(stat, 1000);
    DamageTaker* enemy = takerAt({350, 300});
    cosmos->passiveStack1 = 4;
    cosmos->skill2_Start(2);
    cosmos->skill2_Hit(2);
    cosmos->skill2_End(2);
    EXPECT_EQ(cosmos->passiveStack1, 0);
    // 0.5 x the copy of 4 + 1: the end's reset reaches neither the hit nor the ticks after it.
    const double expected = cosmos->getSkillDamage(2, enemy, nullptr) * 3.0;
    ASSERT_GT(expected, 0.0);
    stepSeconds(1.5f);
    const auto taken = enemy->ofSkill(2);
    ASSERT_EQ(taken.size(), 2u);
    for (const auto& one : taken) EXPECT_DOUBLE_EQ(one.damage, expected);
}

TEST_F(StackHeroTest, IosArrowRainHitsAtOnceAndThenEverySecondOfItsTime) {
    // The number of ticks follows the whole seconds of the skill's time: 3 s give the first hit
    // and three ticks, 4 in all. A time of 0.5 s still gives one tick.
    const struct {
        float skillTime;
        std::vector<int> hitsBySecond;  // at once, then at 1.5, 2.5, 3.5 and 4.5 s
    } cases[] = {{3.0f, {1, 2, 3, 4, 4}}, {0.5f, {1, 2, 2, 2, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skillTime);
        auto* io = slotted<U144_Io>(144, {300, 300}, 0.0f, 0.0f, 4, c.skillTime);
        DamageTaker* enemy = takerAt({350, 300});
        io->skill1_Start(1);
        io->skill1_Hit(1);
        std::vector<int> seen{enemy->hitsOfSkill(1)};
        // This half second moves the later checks midway between two ticks, where rounding of the
        // frame times cannot shift a hit across a check.
        stepSeconds(0.5f);
        for (std::size_t second = 1; second < c.hitsBySecond.size(); ++second) {
            stepSeconds(1.0f);
            seen.push_back(enemy->hitsOfSkill(1));
        }
        EXPECT_EQ(seen, c.hitsBySecond);
    }
}

TEST_F(StackHeroTest, IosRainArrowsWaitPosedOnTheirFirstFrameAndPlayOnceTheyLand) {
    DamageTaker* enemy = takerAt({350, 300});
    auto* io = slotted<U144_Io>(144, {300, 300}, 0.0f, 0.0f, 4, 3.0f, kCastingResource);
    // Here the skill runs from its animation instead of direct Start and Hit calls, so the hero
    // needs the casting resource, a start and a target before skill1().
    io->startCharacter();
    io->setTarget(enemy);
    io->skill1();
    // Stands still meanwhile; its skeleton still plays the skill.
    io->paused = true;
    stepSeconds(0.35f);
    ASSERT_EQ(enemy->hitsOfSkill(1), 1) << "the immediate hit of the skill's hit event";
    // Each arrow waits unseen with its track cleared, then drops and plays its animation once.
    int waiting = 0;
    // These counters add up nodes per frame, so one arrow is counted many times. Only zero or more
    // than zero has a meaning.
    int playingWhileWaiting = 0;
    int landed = 0;
    // 80 frames of 0.05 s cover 4 s, longer than the rain of 3 s.
    for (int frame = 0; frame < 80; ++frame) {
        for (ActiveSkill* node : io->activeSkills[0]) {
            if (!node->isVisible()) continue;
            const platform::TrackEntry* entry = node->getCurrent(1);
            // Opacity 0 marks an arrow that is shown but still waiting; its track 1 must be empty
            // then, or the animation would be running before the landing.
            if (node->getOpacity() == 0) {
                ++waiting;
                playingWhileWaiting += entry != nullptr ? 1 : 0;
            } else if (entry != nullptr && entry->getAnimationName() == "u144_skill_1_effect" && !entry->getLoop() &&
                       node->getLocalZOrder() == 0) {
                ++landed;
            }
        }
        stepSeconds(0.05f);
    }
    EXPECT_GT(waiting, 0);
    EXPECT_EQ(playingWhileWaiting, 0);
    EXPECT_GT(landed, 0);
    io->die(nullptr);
}

TEST_F(StackHeroTest, IosBombExplodesWhenItsCarrierDiesAndForgetsAHeroThatLeft) {
    const struct {
        bool heroLeaves;
        int explosionHits;
        int firstStackAfter;
    } cases[] = {{false, 1, 0}, {true, 0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heroLeaves ? "hero removed" : "hero stays");
        auto* io = slotted<U144_Io>(144, {300, 300}, 0.1f, 0.0f);
        DamageTaker* carrier = takerAt({500, 300});
        DamageTaker* beside = takerAt({700, 700});
        io->actionTarget = carrier;
        io->skill2_Hit(2);
        stepSeconds(0.5f);
        ASSERT_EQ(carrier->hitsOfSkill(2), 1) << "the arrow lands";
        ASSERT_TRUE(carrier->dieCallback);
        io->passiveStack1 = 5;
        // The carrier moves only after the bomb is attached, and the bystander moves to 30 units
        // from it. The blast has to happen at the new place, not where the arrow landed.
        carrier->setPosition(600.0f, 300.0f);
        beside->setPosition(630.0f, 300.0f);
        if (c.heroLeaves) io->removeCharacter();
        // Removing the hero must take its callback off the carrier, so that the later death does
        // not call back into a hero that has left. Then there is no blast and the counter keeps
        // its 5.
        EXPECT_EQ(static_cast<bool>(carrier->dieCallback), !c.heroLeaves);
        carrier->die(nullptr);
        EXPECT_EQ(beside->hitsOfSkill(2), c.explosionHits);
        EXPECT_EQ(io->passiveStack1, c.firstStackAfter);
        // The callback is empty after the death in both cases: used up by the blast or taken away
        // with the hero.
        EXPECT_FALSE(carrier->dieCallback);
        if (!c.heroLeaves) {
            int exploded = 0;
            for (ActiveSkill* node : io->activeSkills[1]) {
                if (node->getBombState() != ActiveSkill::BOMB_EXPLODED) continue;
                ++exploded;
                EXPECT_EQ(node->getPosition(), platform::Vec2(600.0f, 300.0f));
            }
            EXPECT_EQ(exploded, 1);
        }
    }
}

}  // namespace
