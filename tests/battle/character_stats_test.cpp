/*
 * Checks the figures a fighter derives from its base values and its active effects: max HP, health
 * and shield bars, attack interval, move speed and the side-effect timers. Most tests set the base
 * fields directly, replace the effects through one helper and then read the getters. One test goes
 * through the record and the battle set-up instead, to show when the speeds are taken.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "battle_field.h"
#include "fixed_fighter.h"

namespace {

using StatsEffects = std::vector<std::pair<E_CHARACTER_EFFECT, double>>;

// Holds a single fighter of the player's side, which also serves as the caster of its own effects,
// so no second fighter influences the figures.
class CharacterStatsTest : public BattleFieldTest {
protected:
    void SetUp() override {
        BattleFieldTest::SetUp();
        actor = FixedFighter::make(hero(101), true, CharacterNode::PLACE_FIELD);
        place(actor, true, {500, 500});
    }

    // Replaces the actor's effects instead of adding to them: whatever an earlier call gave is
    // cleared first, and an empty list just clears. The effects are added in the order given.
    void give(const StatsEffects& effects) {
        actor->clearEffectSkill();
        for (const auto& [kind, value] : effects) actor->addEffectSkill(actor, kind, 5.0f, value, false);
    }

    FixedFighter* actor = nullptr;
};

TEST_F(CharacterStatsTest, MaxHPAddsEachBoostInTurnAndTruncates) {
    actor->setMaxHp(1000);
    // The fraction is dropped after each boost: 1000 + 250.7 becomes 1250, and 1250 + 100.6
    // becomes 1350. Adding both boosts before truncating would give 1351.
    give({{EFFECT_MAX_HP_UP, 250.7}, {EFFECT_MAX_HP_UP, 100.6}});
    EXPECT_EQ(actor->getMaxHP(), 1350);
    EXPECT_EQ(actor->maxHP, 1350);
    give({});
    EXPECT_EQ(actor->getMaxHP(), 1000);

    actor->hpBoostRate = 1.5f;
    // The boost rate takes effect when this is called: 1000 x 1.5 = 1500, written to the base, the
    // max and the current HP alike.
    actor->updateHPBoost();
    EXPECT_EQ(actor->maxHP, 1500);
    EXPECT_EQ(actor->currentHP, 1500);
    EXPECT_FLOAT_EQ(actor->baseMaxHP, 1500.0f);
}

// The bars are drawn against the larger of max HP and HP plus shields. 800 + 400 = 1200 exceeds
// 1000, so the bars show 800/1200 and 400/1200; 500 + 200 stays below, so they show 50 and 20. The
// plain HP percentage is always taken of the max: 800 gives 80.
TEST_F(CharacterStatsTest, BarsShareTheMaximumUntilShieldsOverflowIt) {
    struct Case {
        std::int64_t hp;
        StatsEffects shields;
        int shield;
        float hpBar;
        float shieldBar;
        float hpPercent;
    };
    const std::vector<Case> cases = {
        {800, {{EFFECT_SHIELD, 400}}, 400, 66.67f, 33.33f, 80.0f},
        {500, {{EFFECT_SHIELD, 150}, {EFFECT_GROWING_SHIELD, 50}}, 200, 50.0f, 20.0f, 50.0f},
        // A spent shield waiting to be cleared holds nothing.
        {500, {{EFFECT_SHIELD, -70}, {EFFECT_SHIELD, 100}}, 100, 50.0f, 10.0f, 50.0f},
        {0, {}, 0, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        actor->setMaxHp(1000);
        actor->setCurrentHP(c.hp);
        give(c.shields);
        EXPECT_EQ(actor->getShieldHP(), c.shield);
        EXPECT_NEAR(actor->getBarPercentHP(), c.hpBar, 0.01f);
        EXPECT_NEAR(actor->getBarPercentShield(), c.shieldBar, 0.01f);
        EXPECT_NEAR(actor->getPercentHP(), c.hpPercent, 0.01f);
    }
    // With a max of 0 the percentages must come out as 0 instead of dividing by it, even while a
    // shield is held.
    actor->setMaxHp(0);
    give({{EFFECT_SHIELD, 100}});
    EXPECT_FLOAT_EQ(actor->getPercentHP(), 0.0f);
    EXPECT_FLOAT_EQ(actor->getPercentShield(), 0.0f);
}

TEST_F(CharacterStatsTest, SpeedsFollowTheirEffects) {
    struct Case {
        const char* name;
        StatsEffects effects;
        float interval;
        float speed;
    };
    const std::vector<Case> cases = {
        {"plain", {}, 1.2f, 100.0f},
        {"two attack speed ups", {{EFFECT_ATTACK_SPEED_UP, 0.5}, {EFFECT_ATTACK_SPEED_UP, 0.5}}, 0.5333f, 100.0f},
        {"attack speed down", {{EFFECT_ATTACK_SPEED_DOWN, 0.5}}, 1.8f, 100.0f},
        {"move up then down", {{EFFECT_MOVE_SPEED_DOWN, 0.5}, {EFFECT_MOVE_SPEED_UP, 0.2}}, 1.2f, 60.0f},
        {"stunned", {{EFFECT_STUN, 0}, {EFFECT_MOVE_SPEED_UP, 1.0}}, 1.2f, 0.0f},
        {"frozen", {{EFFECT_FROZEN, 0}}, 1.2f, 0.0f},
        {"fettered", {{EFFECT_FETTER, 0}}, 1.2f, 0.0f},
    };
    actor->attackSpeed = 1.2f;
    actor->moveSpeed = 100.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        give(c.effects);
        EXPECT_NEAR(actor->getAttkSpeed(), c.interval, 0.001f);
        EXPECT_NEAR(actor->getMoveSpeed(), c.speed, 0.001f);
    }
}

// The battle's set-up takes the speeds the fight reads: a record that changes afterwards moves
// nothing until the next set-up, so a move speed or an attack interval taken as 0 stays 0.
TEST_F(CharacterStatsTest, TheSpeedsAreThoseTakenAtSetUp) {
    InfoUnit* record = hero(102);
    record->setMoveSpeed(0);
    record->setAttackSpeed(0.0f);
    Character* walker = place(Character::create(record, true, CharacterNode::PLACE_FIELD, false), true, {300, 300});
    walker->resetCharacter();
    record->setMoveSpeed(250);
    record->setAttackSpeed(1.5f);
    EXPECT_FLOAT_EQ(walker->getMoveSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(walker->getAttkSpeed(), 0.0f);
    walker->resetCharacter();
    EXPECT_FLOAT_EQ(walker->getMoveSpeed(), 250.0f);
    EXPECT_GT(walker->getAttkSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(walker->getAttkSpeed(), walker->attackSpeed);
}

// The ten timers are stored in reverse: ability n sits at index 42 - n, so 33 lands at 9 and 42 at
// 0. Numbers outside that range are dropped on writing and read as 0.
TEST_F(CharacterStatsTest, SideEffectTimersExistForAbilities33To42Only) {
    const auto ability = [](int n) { return static_cast<E_CHARACTER_ABILITY>(n); };
    actor->setAtkPerTime(ability(33), 1.5f);
    actor->setAtkPerTime(ability(42), 2.5f);
    actor->setAtkPerTime(ability(43), 9.0f);
    actor->setAtkPerTime(ability(32), 9.0f);
    EXPECT_FLOAT_EQ(actor->atkPerTime[9], 1.5f);
    EXPECT_FLOAT_EQ(actor->atkPerTime[0], 2.5f);
    EXPECT_FLOAT_EQ(actor->getAtkPerTime(ability(33)), 1.5f);
    EXPECT_FLOAT_EQ(actor->getAtkPerTime(ability(43)), 0.0f);
    float sum = 0.0f;
    for (float entry : actor->atkPerTime) sum += entry;
    // 1.5 + 2.5 = 4, so neither of the two 9.0 writes ended up in another entry.
    EXPECT_FLOAT_EQ(sum, 4.0f);
}

}  // namespace
