/*
 * Plays hits, heals, basic attacks and pushes on battle actors and compares the HP, drawn numbers,
 * aggro and damage or heal totals with figures worked out beforehand. The fixture supplies an
 * attacker on the player's side and a holder on the enemy side, and the table-driven tests run a
 * list of cases against them or against fighters made for the case. Reused actors carry HP,
 * effects, abilities and totals from case to case, so the resets in a loop are part of the test.
 * Settings and the player's position are shared by the whole process and have to be put back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/character.h"
#include "battle/effect_skill.h"
#include "battle_field.h"
#include "data/game_manager.h"
#include "data/skills/info_skill.h"
#include "fixed_fighter.h"
#include "platform/runtime/director.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

using Drawn = FixedFighter::DAMAGE_STATE;

// An egg whose death refills its HP a given number of times, as the field objects' eggs do.
class RefillingEgg : public FixedFighter {
public:
    // The downcast relies on setUpCreated handing back the very object it was given, which is
    // created here as a RefillingEgg.
    static RefillingEgg* make(InfoCharacter* info) {
        return static_cast<RefillingEgg*>(setUpCreated(new RefillingEgg, info, false, PLACE_FIELD, false));
    }
    // Does not call the inherited die, so the egg's state stays as it was and currentHP alone
    // tells whether it was refilled. With refills at 1, the first death restores refillHP and the
    // second leaves the HP as the hit left it.
    void die(Character*) override {
        ++deaths;
        if (refills > 0) {
            --refills;
            currentHP = refillHP;
        }
    }
    int refills = 0;
    // Set this together with refills: at its default of 0 a refill would leave the egg at 0 HP.
    std::int64_t refillHP = 0;
    int deaths = 0;
};

// Sets the two actors 50 apart, the attacker with 1000 HP and the holder with 300. Expected
// figures such as 300 credited for a kill, or 200 left after a hit of 100, come from these values
// unless a test calls setMaxHp.
class CharacterDamageTest : public BattleFieldTest {
protected:
    void SetUp() override {
        BattleFieldTest::SetUp();
        attacker = fighter(true, {100, 100}, 1000, hero(101));
        holder = fighter(false, {150, 100}, 300, monster(7));
    }

    // Settings and UserInfo outlive the fixture, so a limit or a map code left behind would change
    // the figures of later tests. Settings written directly through GameManager are not covered
    // here; the tests that write them set them back themselves.
    void TearDown() override {
        setSetting(E_SETTING::DAMAGE_LIMIT, 0.0f);
        setSetting(E_SETTING::HEALING_LIMIT, 0.0f);
        setSetting(E_SETTING::PASSIVE_NORMALATK_MIN_TIME, 0.0f);
        UserInfo::getInstance().fieldX = 30;
        UserInfo::getInstance().fieldY = 30;
        BattleFieldTest::TearDown();
    }

    // Sets the maximum HP last, so the fighter enters the test with exactly the given HP whatever
    // its record or placing gave it.
    FixedFighter* fighter(bool mine, const platform::Vec2& at, std::int64_t hp, InfoCharacter* record) {
        auto* made = FixedFighter::make(record, mine, CharacterNode::PLACE_FIELD);
        place(made, mine, at);
        made->setMaxHp(hp);
        return made;
    }

    // Pairs the write with UpdateDamageLimit, so a limit changed here is in force for the next hit
    // or heal, and a value of 0 takes it away again.
    static void setSetting(E_SETTING setting, float value) {
        GameManager::SetSettingValue(setting, value);
        GameManager::UpdateDamageLimit();
    }

    static void standAt(int code) {
        UserInfo::getInstance().fieldX = code;
        UserInfo::getInstance().fieldY = code;
    }

    FixedFighter* attacker = nullptr;
    FixedFighter* holder = nullptr;
};

// The last case shows the order. A hit of 60 meets a plain shield of 100 and a growing one of 40:
// the plain one pays all 60 and both end at 40. Spending the growing one first would have left a
// single shield of 80.
TEST_F(CharacterDamageTest, ShieldsAreSpentInOrderAndCreditTheirCasters) {
    struct Case {
        const char* name;
        std::vector<std::pair<E_CHARACTER_EFFECT, double>> shields;
        double damage;
        std::vector<double> creditedEach;  // by shield, as listed
        std::vector<double> left;  // remaining shield values, cleared ones gone
        std::int64_t hpLoss;
    };
    const std::vector<Case> cases = {
        {"spent and cleared", {{EFFECT_SHIELD, 50}}, 120, {50}, {}, 70},
        {"absorbs all", {{EFFECT_SHIELD, 200}}, 120, {120}, {80}, 0},
        {"plain then growing", {{EFFECT_GROWING_SHIELD, 50}, {EFFECT_SHIELD, 30}}, 100, {50, 30}, {}, 20},
        {"growing untouched", {{EFFECT_SHIELD, 100}, {EFFECT_GROWING_SHIELD, 40}}, 60, {60, 0}, {40, 40}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holder->clearEffectSkill();
        // setMaxHp also fills the current HP up to the new maximum, which is why the loss can be
        // measured from 300 in each case.
        holder->setMaxHp(300);
        holder->recvHeal = 0;
        // One new caster per shield, so sendHeal starts fresh in each case and shows which shield
        // absorbed how much.
        std::vector<FixedFighter*> casters;
        for (const auto& [kind, value] : c.shields) {
            auto* caster = fighter(false, {400, 400}, 100, hero(102));
            casters.push_back(caster);
            holder->addEffectSkill(caster, kind, 5.0f, value, false);
        }
        attacker->sendDamage = 0;
        holder->drawn.clear();
        holder->hit(attacker, 0, c.damage, false, false, false);

        EXPECT_EQ(holder->currentHP, 300 - c.hpLoss);
        double creditedTotal = 0;
        for (std::size_t i = 0; i < casters.size(); ++i) {
            EXPECT_DOUBLE_EQ(casters[i]->sendHeal, c.creditedEach[i]);
            creditedTotal += casters[i]->sendHeal;
        }
        EXPECT_DOUBLE_EQ(holder->recvHeal, creditedTotal);
        std::vector<double> left;
        // A spent shield can still be in the list as an inactive node, so the inactive ones are
        // skipped. Sorting frees the comparison from the order in which the list keeps them.
        for (const EffectSkill* one : holder->effects) {
            if (one->isActive()) left.push_back(one->value);
        }
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.left);
        // The number and the meter show the whole hit, shields included.
        ASSERT_EQ(holder->drawn.size(), 1u);
        EXPECT_EQ(holder->drawn[0].number, static_cast<std::int64_t>(c.damage));
        EXPECT_DOUBLE_EQ(attacker->sendDamage, c.damage);
    }
}

// The hit of 1000 meets 300 HP. Damage totals are credited with the 300 that were there to take,
// while life steal (ability 18 at 0.1) works from the full 1000 and heals 100, from 500 to 600.
TEST_F(CharacterDamageTest, AKillingBlowCreditsTheHPLeftAndLifeStealTakesTheWholeHit) {
    attacker->abilities[18] = 0.1;
    attacker->setMaxHp(1000);
    // Has to follow setMaxHp, which would otherwise refill the HP and leave no room for the life
    // steal to show.
    attacker->currentHP = 500;
    holder->hit(attacker, 0, 1000, false, false, false);

    EXPECT_EQ(holder->getState(), CharacterNode::STATE_DIE);
    EXPECT_EQ(holder->currentHP, 0);
    EXPECT_DOUBLE_EQ(attacker->sendDamage, 300);
    EXPECT_DOUBLE_EQ(attacker->tempSendDamage, 300);
    EXPECT_DOUBLE_EQ(holder->recvDamage, 300);
    EXPECT_DOUBLE_EQ(attacker->sendKill, 1);
    EXPECT_DOUBLE_EQ(holder->recvKill, 1);
    EXPECT_EQ(attacker->currentHP, 600);
    EXPECT_DOUBLE_EQ(attacker->sendHeal, 100);
    ASSERT_EQ(battle->enemyDeaths.size(), 1u);
}

// The level comparison is strict: 10 against 5 evades, 5 against 5 does not. Map codes 1000, 1001
// and 1119 switch this evasion off, but a dodge effect still works on map 1000, even for a holder
// of lower level.
TEST_F(CharacterDamageTest, OnlyAHolderAboveTheAttackersLevelEvadesAndDodgesWorkEverywhere) {
    struct Case {
        const char* name;
        int holderLevel;
        int attackerLevel;
        int content;
        bool dodge;
        bool missed;
    };
    const std::vector<Case> cases = {
        {"higher level evades", 10, 5, 30, false, true},
        {"same level never", 5, 5, 30, false, false},
        {"lower level never", 5, 10, 30, false, false},
        {"nobody evades in the tower", 10, 5, 1000, false, false},
        {"nobody evades in the egg dungeon", 10, 5, 1001, false, false},
        {"nobody evades in the mirror map", 10, 5, 1119, false, false},
        {"a dodge works in the tower", 5, 10, 1000, true, true},
    };
    // Both abilities stay at 1.0 for all cases, so the outcome turns on the levels, the map and
    // the dodge effect and not on a roll.
    holder->abilities[11] = 1.0;
    holder->abilities[12] = 1.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holder->setMaxHp(300);
        holder->clearEffectSkill();
        holder->drawn.clear();
        holder->getInfo()->setLevel(c.holderLevel);
        attacker->getInfo()->setLevel(c.attackerLevel);
        standAt(c.content);
        if (c.dodge) holder->addEffectSkill(holder, EFFECT_DODGE, 5.0f, 1.0, false);
        holder->hit(attacker, 0, 100, false, false, false);
        ASSERT_EQ(holder->drawn.size(), 1u);
        // A miss still draws one entry, of kind DAMAGE_MISS, so the size check above holds for
        // evaded hits as well.
        EXPECT_EQ(holder->drawn[0].kind == Drawn::DAMAGE_MISS, c.missed);
        EXPECT_EQ(holder->currentHP, c.missed ? 300 : 200);
    }
}

// A limit of 0 means no cap, not a cap at zero. The two guard cases bracket the size from which
// the guard works, for a holder of 100000 HP: 60000 is halved to 30000 and 40000 goes through
// whole.
TEST_F(CharacterDamageTest, TheCapsAndTheBigHitGuardShapeTheDamage) {
    struct Case {
        const char* name;
        float limit;
        double guard;  // 0 without the guard effect
        double damage;
        std::int64_t taken;
    };
    holder->setMaxHp(100000);
    const std::vector<Case> cases = {
        {"no limit set caps nothing", 0, 0, 5000, 5000},
        {"a limit caps", 500, 0, 5000, 500},
        {"guard halves a big hit", 0, 0.5, 60000, 30000},
        {"guard leaves a small hit", 0, 0.5, 40000, 40000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holder->clearEffectSkill();
        holder->setMaxHp(100000);
        setSetting(E_SETTING::DAMAGE_LIMIT, c.limit);
        if (c.guard > 0) holder->addEffectSkill(holder, EFFECT_BIG_HIT_GUARD, 5.0f, c.guard, false);
        holder->hit(attacker, 0, c.damage, false, false, false);
        EXPECT_EQ(100000 - holder->currentHP, c.taken);
    }
}

TEST_F(CharacterDamageTest, TheExpectedDamageAppliesDefenceAndTheTakenModifiers) {
    struct Case {
        const char* name;
        double defence;
        std::vector<std::pair<E_CHARACTER_EFFECT, double>> onHolder;
        bool attackerOneDamage;
        bool poisoned;
        std::int64_t taken;
    };
    const std::vector<Case> cases = {
        {"plain", 0, {}, false, false, 100},
        {"defence halves", 0.5, {}, false, false, 50},
        {"taken down", 0, {{EFFECT_DAMAGE_TAKEN_DOWN, 0.25}}, false, false, 75},
        {"taken up and wound", 0, {{EFFECT_DAMAGE_TAKEN_UP, 0.5}, {EFFECT_WOUND, 0.2}}, false, false, 180},
        {"near attacker reads attack taken up", 0, {{EFFECT_ATTACK_DAMAGE_TAKEN_UP, 0.5}}, false, false, 150},
        {"near attacker skips magic taken up", 0, {{EFFECT_MAGIC_DAMAGE_TAKEN_UP, 0.5}}, false, false, 100},
        {"attacker's one-damage shield", 0.5, {}, true, false, 1},
        {"poison skips defence", 0.5, {{EFFECT_POISON, 0.1}}, false, true, 100},
    };
    attacker->getInfo()->setClassType(1);
    attacker->getInfo()->settleTableData();
    // The attack and magic cases below depend on a near attacker, so the test stops here if class
    // 1 does not give that type.
    ASSERT_EQ(attacker->getInfo()->getAttackType(), E_CHARACTER_ATTACKTYPE::NEAR);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holder->clearEffectSkill();
        attacker->clearEffectSkill();
        holder->setMaxHp(1000);
        holder->abilities[9] = c.defence;
        // Nothing advances the effects in this loop, so the 5 s ones neither run out nor tick, and
        // the poison changes the figure by its presence alone.
        for (const auto& [kind, value] : c.onHolder) holder->addEffectSkill(attacker, kind, 5.0f, value, false);
        if (c.attackerOneDamage) attacker->addEffectSkill(attacker, EFFECT_ONE_DAMAGE_SHIELD, 5.0f, 0, false);
        holder->hit(attacker, 0, 100, false, false, false);
        EXPECT_EQ(1000 - holder->currentHP, c.taken);
    }
}

// A guard (hero 142 of the holder's side, acting, sharing) takes the hit in the holder's place
// only when its own expected damage is the smaller; the holder then takes the guard's figure.
TEST_F(CharacterDamageTest, TheDamageShareGuardTakesAHitOnlyWhenItWouldTakeLess) {
    struct Case {
        const char* name;
        double holderDefence;
        double guardDefence;
        bool sharing;
        bool guardActing;
        int holderIndex;
        std::int64_t taken;
    };
    // In the first case the holder expects 100 and the guard 100 * 0.5 = 50, so the holder loses
    // 50. In the second the holder expects 50 and the guard 80, so the guard stays out. The last
    // case gives the holder itself index 142, and it gets no help from the other 142.
    const std::vector<Case> cases = {
        {"the guard takes less", 0, 0.5, true, true, 7, 50},
        {"the holder takes less by itself", 0.5, 0.2, true, true, 7, 50},
        {"a guard that does not share", 0, 0.5, false, true, 7, 100},
        {"a fallen guard", 0, 0.5, true, false, 7, 100},
        {"hero 142 guards nobody but the others", 0, 0.5, true, true, 142, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* guarded = fighter(false, {150, 100}, 1000, monster(c.holderIndex));
        auto* guard = fighter(false, {200, 100}, 1000, hero(142));
        // Both defence abilities get the same value, so the figures do not depend on the
        // attacker's attack type.
        for (int defence : {9, 10}) {
            guarded->abilities[defence] = c.holderDefence;
            guard->abilities[defence] = c.guardDefence;
        }
        if (c.sharing) guard->addEffectSkill(guard, EFFECT_DAMAGE_SHARE, 5.0f, 0, false);
        if (!c.guardActing) guard->setState(CharacterNode::STATE_DIE);
        guarded->hit(attacker, 0, 100, false, false, false);
        EXPECT_EQ(1000 - guarded->currentHP, c.taken);
        // The guard's own HP is never touched.
        EXPECT_EQ(guard->currentHP, 1000);
        // A sharing guard left in play would step in during the following cases: the 100 expected
        // with a guard that does not share would become 50.
        for (Character* gone : {static_cast<Character*>(guarded), static_cast<Character*>(guard)}) {
            gone->setState(CharacterNode::STATE_DIE);
            gone->removeFromParent();
        }
    }
}

// The heals a hit sets off for the attacker's side: from what reached the HP (after shields),
// from a critical hit, from a kill.
TEST_F(CharacterDamageTest, TheRecoveriesAHitSetsOffHealTheirOwnTargets) {
    struct Case {
        const char* name;
        int ability;
        double value;
        bool critical;
        double shield;
        double damage;
        std::int64_t attackerAfter;
        std::int64_t allyAfter;
    };
    // Abilities 19 and 20 pay a share of the damage: with a shield of 60, only 40 of 100 reach the
    // HP, and the attacker and the ally gain 20 each. Abilities 22 and 24 pay a share of the
    // attacker's maximum HP: 0.1 of 1000 is 100, whatever the size of the hit.
    const std::vector<Case> cases = {
        {"the whole team heals from the damage", 19, 0.5, false, 0, 100, 550, 250},
        {"what a shield took heals nobody", 19, 0.5, false, 60, 100, 520, 220},
        {"the lowest ally heals from the damage", 20, 0.5, false, 0, 100, 500, 250},
        {"a critical hit heals the attacker", 22, 0.1, true, 0, 100, 600, 200},
        {"a plain hit does not", 22, 0.1, false, 0, 100, 500, 200},
        {"a kill heals the attacker", 24, 0.1, false, 0, 400, 600, 200},
        {"a hit that leaves the holder standing does not", 24, 0.1, false, 0, 100, 500, 200},
    };
    // A critical hit multiplies by 1, so that only the recovery changes the figures.
    attacker->abilities[8] = 1.0;
    auto* ally = fighter(true, {120, 100}, 1000, hero(102));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The attacker is shared by all cases, so the recovery of the case before has to go or two
        // of them would heal at once.
        attacker->abilities.erase(19);
        attacker->abilities.erase(20);
        attacker->abilities.erase(22);
        attacker->abilities.erase(24);
        attacker->abilities[c.ability] = c.value;
        // A chance of 1.0 or 0.0 makes the critical roll certain either way.
        attacker->abilities[7] = c.critical ? 1.0 : 0.0;
        attacker->setMaxHp(1000);
        attacker->currentHP = 500;
        ally->currentHP = 200;
        auto* struck = fighter(false, {150, 100}, 300, monster(8));
        if (c.shield > 0) struck->addEffectSkill(struck, EFFECT_SHIELD, 5.0f, c.shield, false);
        struck->hit(attacker, 0, c.damage, false, false, false);
        EXPECT_EQ(attacker->currentHP, c.attackerAfter);
        EXPECT_EQ(ally->currentHP, c.allyAfter);
        struck->setState(CharacterNode::STATE_DIE);
        struck->removeFromParent();
    }
}

// In the arena the holder's class takes off the setting of the arena mode's row: 101..105 for
// mode 0, 111..115 for 3, 121..125 for 1 and 131..135 for any other.
TEST_F(CharacterDamageTest, ArenaHoldersTakeTheirModesClassReduction) {
    struct Case {
        const char* name;
        int mode;
        int holderClass;
        int setting;
        std::int64_t taken;
    };
    // The setting's number is the mode's base plus the class: mode 3 with class 2 reads 110 + 2 =
    // 112, and a quarter off 100 leaves 75. In the last case setting 100 is what mode 0 and class
    // 0 would add up to, and the full 100 shows that class 0 reads no setting.
    const std::vector<Case> cases = {
        {"mode 0, a tanker", 0, 1, 101, 75},   {"mode 3, a dealer", 3, 2, 112, 75},
        {"mode 1, a healer", 1, 5, 125, 75},   {"mode 2, a ranger", 2, 3, 133, 75},
        {"no class, no reduction", 0, 0, 100, 100},
    };
    holder->setPlace(CharacterNode::PLACE_ARENA);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserInfo::getInstance().setArenaSelectType(c.mode);
        holder->getInfo()->setClassType(c.holderClass);
        holder->setMaxHp(1000);
        // A quarter, exact in single precision.
        GameManager::SetSettingValue(static_cast<E_SETTING>(c.setting), 0.25f);
        holder->hit(attacker, 0, 100, false, false, false);
        EXPECT_EQ(1000 - holder->currentHP, c.taken);
        // Cleared within the loop, so each case has a single reduction set and a read from the
        // wrong row shows up as 100.
        GameManager::SetSettingValue(static_cast<E_SETTING>(c.setting), 0.0f);
    }
    UserInfo::getInstance().setArenaSelectType(0);
    holder->setPlace(CharacterNode::PLACE_FIELD);
}

// A skill hit whose proc fires (ability 57) leaves the holder less likely to take critical hits
// for 2 s; a holder's ability 60 cuts the hits after this one by a quarter.
TEST_F(CharacterDamageTest, ASkillProcAndTheHoldersGuardAbilityLeaveEffectsForLaterHits) {
    struct Case {
        const char* name;
        int skill;
        double proc;
        double guard;
        bool procFires;
        std::int64_t secondHit;
    };
    // The first hit takes the full 100 in all cases, because the effects are left after its damage
    // is settled. With ability 60 the next hit is then cut to 75.
    const std::vector<Case> cases = {
        {"a skill hit procs", 1, 1.0, 0, true, 100},
        {"a basic attack never procs", 0, 1.0, 0, false, 100},
        {"no proc chance", 1, 0, 0, false, 100},
        {"the guard ability cuts the next hit", 0, 0, 1.0, false, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* struck = fighter(false, {150, 100}, 1000, monster(8));
        attacker->abilities[57] = c.proc;
        struck->abilities[60] = c.guard;
        struck->hit(attacker, c.skill, 100, false, false, false);
        EXPECT_EQ(1000 - struck->currentHP, 100);
        EXPECT_EQ(struck->isEffectSkill(EFFECT_CRITICAL_DOWN), c.procFires);
        EXPECT_EQ(struck->isEffectSkill(EFFECT_CRITICAL_DAMAGE_DOWN), c.procFires);
        if (c.procFires) {
            EffectSkill* rateDown = struck->findEffectDebuffSkill(attacker, EFFECT_CRITICAL_DOWN);
            ASSERT_NE(rateDown, nullptr);
            EXPECT_NEAR(rateDown->value, 0.1, 1e-6);
            EXPECT_FLOAT_EQ(rateDown->totalTime, 2.0f);
        }
        EXPECT_EQ(struck->isEffectSkill(EFFECT_DAMAGE_TAKEN_DOWN), c.guard > 0);
        // Both abilities are switched off before the second hit, so a change in its damage can
        // come only from an effect the first one left.
        attacker->abilities[57] = 0;
        struck->abilities[60] = 0;
        struck->setMaxHp(1000);
        struck->hit(attacker, 0, 100, false, false, false);
        EXPECT_EQ(1000 - struck->currentHP, c.secondHit);
        struck->setState(CharacterNode::STATE_DIE);
        struck->removeFromParent();
    }
}

// The contaminated lab's last boss: a hit is scaled by the attacker's class setting, any shield
// it holds turns every hit into the flat setting 290, and a reflected hit is capped at its share
// (setting 289) of the boss's maximum HP.
TEST_F(CharacterDamageTest, TheLabsLastBossTakesClassScaledFlatOrCappedHits) {
    struct Case {
        const char* name;
        int skill;
        double shield;
        std::int64_t drawn;
        std::int64_t hpLoss;
    };
    // Without a shield, class 3 reads setting 286 and the 100 becomes 200. With one, the hit is
    // the flat 7, which the shield of 500 absorbs, so 7 is drawn and no HP is lost. Skill -255
    // marks a reflected hit: it is capped at 62.5, and 62 is drawn and taken.
    const std::vector<Case> cases = {
        {"a ranger's hit is doubled", 0, 0, 200, 200},
        {"a shield makes any hit flat", 0, 500, 7, 0},
        {"a reflected hit is capped", -255, 0, 62, 62},
    };
    GameManager::SetSettingValue(static_cast<E_SETTING>(286), 2.0f);
    // A sixteenth of the 1000 HP: 62.5.
    GameManager::SetSettingValue(static_cast<E_SETTING>(289), 0.0625f);
    GameManager::SetSettingValue(static_cast<E_SETTING>(290), 7.0f);
    attacker->getInfo()->setClassType(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoMonster* record = monster(30005);
        record->setType(E_CHARACTER_TYPE::BOSS);
        auto* boss = fighter(false, {150, 100}, 1000, record);
        if (c.shield > 0) boss->addEffectSkill(boss, EFFECT_SHIELD, 5.0f, c.shield, false);
        boss->hit(attacker, c.skill, 100, false, false, false);
        ASSERT_EQ(boss->drawn.size(), 1u);
        EXPECT_EQ(boss->drawn[0].number, c.drawn);
        EXPECT_EQ(1000 - boss->currentHP, c.hpLoss);
        boss->setState(CharacterNode::STATE_DIE);
        boss->removeFromParent();
    }
    for (int setting : {286, 289, 290}) GameManager::SetSettingValue(static_cast<E_SETTING>(setting), 0.0f);
}

// The attacker's damage figure: each all-attack effect in turn, then the attack or magic pair by
// the attacker's attack type, and a supporter's rate.
TEST_F(CharacterDamageTest, TheAttackFigureTakesItsEffectsInTurn) {
    struct Case {
        const char* name;
        std::vector<std::pair<E_CHARACTER_EFFECT, double>> effects;
        bool supporter;
        double figure;
    };
    // Effects multiply one after the other. All attack up 0.5 and hero 155's 0.2 give 100 * 1.5 *
    // 1.2 = 180, where a sum would give 170; up and down of 0.5 each give 100 * 1.5 * 0.5 = 75 and
    // do not cancel out.
    const std::vector<Case> cases = {
        {"plain", {}, false, 100},
        {"all attack up, then hero 155's", {{EFFECT_ALL_ATTACK_UP, 0.5}, {EFFECT_HERO155_ATTACK, 0.2}}, false, 180},
        {"all attack down", {{EFFECT_ALL_ATTACK_DOWN, 0.5}}, false, 50},
        {"a near attacker's attack up and down", {{EFFECT_ATTACK_UP, 0.5}, {EFFECT_ATTACK_DOWN, 0.5}}, false, 75},
        {"a near attacker ignores magic", {{EFFECT_MAGIC_UP, 0.5}, {EFFECT_MAGIC_DOWN, 0.5}}, false, 100},
        {"a supporter's rate", {}, true, 40},
    };
    attacker->getInfo()->setClassType(1);
    attacker->getInfo()->settleTableData();
    ASSERT_EQ(attacker->getInfo()->getAttackType(), E_CHARACTER_ATTACKTYPE::NEAR);
    attacker->abilities[0] = 100;
    attacker->supporterDamageRate = 0.4f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        attacker->clearEffectSkill();
        for (const auto& [kind, value] : c.effects) attacker->addEffectSkill(attacker, kind, 5.0f, value, false);
        attacker->supporter = c.supporter;
        // A tolerance is needed because the supporter rate is a float, and 0.4 has no exact value
        // in it.
        EXPECT_NEAR(attacker->getAttackDamage(holder), c.figure, 1e-4);
    }
    attacker->supporter = false;
}

// The critical multiplier: a foe's ability 49 takes a share of what is above 1, a fetter takes
// setting 174 of it, the up effects add and the down effects take relative shares, and the
// reduction comes last.
TEST_F(CharacterDamageTest, TheCriticalMultiplierTakesTheFoesGuardTheFetterAndTheEffects) {
    struct Case {
        const char* name;
        bool foe;
        std::vector<std::pair<E_CHARACTER_EFFECT, double>> effects;
        float reduction;
        float multiplier;
    };
    // From a base of 2.0, the foe's guard works on the part above 1: 1 + 1 * 0.5 = 1.5. The fetter
    // and the reduction work on the whole multiplier: 2.0 * 0.75 = 1.5 and 2.0 * 0.6 = 1.2. Equal
    // up and down effects end at 1.5, so they do not cancel out.
    const std::vector<Case> cases = {
        {"a team-mate's guard does not count", false, {}, 0, 2.0f},
        {"a foe's guard halves what is above 1", true, {}, 0, 1.5f},
        {"a fetter", false, {{EFFECT_FETTER, 0}}, 0, 1.5f},
        {"up then down", false, {{EFFECT_CRITICAL_DAMAGE_UP, 0.5}, {EFFECT_CRITICAL_DAMAGE_DOWN, 0.5}}, 0, 1.5f},
        {"the reduction", false, {}, 0.4f, 1.2f},
    };
    GameManager::SetSettingValue(E_SETTING::FETTER_CRITICAL_DAMAGE, 0.25f);
    attacker->abilities[8] = 2.0;
    auto* mate = fighter(true, {130, 100}, 1000, hero(102));
    // The team-mate and the foe carry the same guard, so the side of the target is all that
    // differs between the first two cases.
    mate->abilities[49] = 0.5;
    holder->abilities[49] = 0.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        attacker->clearEffectSkill();
        for (const auto& [kind, value] : c.effects) attacker->addEffectSkill(attacker, kind, 5.0f, value, true);
        EXPECT_FLOAT_EQ(attacker->getCriticalDamage(c.foe ? static_cast<Character*>(holder) : mate, c.reduction),
                        c.multiplier);
    }
    GameManager::SetSettingValue(E_SETTING::FETTER_CRITICAL_DAMAGE, 0.0f);
}

// The multiplied figure is used throughout: 100 * 2.0 = 200 comes off the HP and is also what the
// attacker gets as aggro. The fifth argument of hit comes back as the delay of the drawn number.
TEST_F(CharacterDamageTest, ACriticalHitMultipliesAndIsDrawnAsCritical) {
    attacker->abilities[7] = 1.0;
    attacker->abilities[8] = 2.0;
    holder->setMaxHp(1000);
    holder->hit(attacker, 0, 100, false, true, false);
    EXPECT_EQ(holder->currentHP, 800);
    ASSERT_EQ(holder->drawn.size(), 1u);
    EXPECT_EQ(holder->drawn[0].kind, Drawn::DAMAGE_CRITICAL);
    EXPECT_TRUE(holder->drawn[0].delay);
    ASSERT_EQ(holder->aggro.size(), 1u);
    EXPECT_EQ(holder->aggro[0].first, attacker);
    EXPECT_DOUBLE_EQ(holder->aggro[0].second, 200);
}

TEST_F(CharacterDamageTest, HitsTheHolderCannotTakeChangeNothing) {
    struct Case {
        const char* name;
        // A plain function pointer takes lambdas without captures, so the battle and the holder
        // are passed in as arguments.
        void (*prepare)(Battle&, FixedFighter&);
    };
    const std::vector<Case> cases = {
        {"supporter", [](Battle&, FixedFighter& h) { h.supporter = true; }},
        {"paused", [](Battle&, FixedFighter& h) { h.paused = true; }},
        {"not acting", [](Battle&, FixedFighter& h) { h.setState(CharacterNode::STATE_RESPAWN); }},
        {"invincible",
         [](Battle&, FixedFighter& h) { h.addEffectSkill(&h, EFFECT_INVINCIBLE, 5.0f, 0, false); }},
        {"ended guild raid",
         [](Battle& b, FixedFighter&) {
             b.setBattleState(2);
             standAt(1104);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the case before prepared. Otherwise its refusal would still be in force, and
        // the new case would pass without being tested.
        holder->supporter = false;
        holder->paused = false;
        holder->setState(CharacterNode::STATE_IDLE);
        holder->clearEffectSkill();
        battle->setBattleState(0);
        standAt(30);
        holder->setMaxHp(300);
        c.prepare(*battle, *holder);
        holder->hit(attacker, 0, 100, false, false, false);
        EXPECT_EQ(holder->currentHP, 300);
        EXPECT_TRUE(holder->drawn.empty());
        // The total and the drawn list are never reset in this test, so a hit that got through in
        // one case would fail the later ones too.
        EXPECT_DOUBLE_EQ(attacker->sendDamage, 0);
    }
    holder->supporter = false;
    holder->paused = false;
    holder->clearEffectSkill();
    battle->setBattleState(0);
    standAt(30);
    // With all the refusals lifted, the missing attacker is the one thing left that can stop this
    // hit.
    holder->hit(nullptr, 0, 100, false, false, false);
    EXPECT_EQ(holder->currentHP, 300);
}

TEST_F(CharacterDamageTest, AProvokeGuardShowsItsMarkerAndTakesNothing) {
    auto* marker = platform::SkeletonAnimation::createWithJsonFile("res/character/monster/m1.json", "");
    ASSERT_NE(marker, nullptr);
    marker->setVisible(false);
    // The guard's marker is a child under tag 44444. It is hidden beforehand, so it can be visible
    // at the end only if the hit showed it.
    holder->addChild(marker, 0, 44444);
    holder->addEffectSkill(holder, EFFECT_PROVOKE_GUARD, 5.0f, 0, false);
    holder->hit(attacker, 0, 100, false, false, false);
    EXPECT_EQ(holder->currentHP, 300);
    EXPECT_TRUE(marker->isVisible());
}

// The effect's value is the class number it answers. A match on a checked hit kills the striker
// outright, 500 HP and all, and the holder takes nothing; in the other cases the holder loses the
// usual 100. Hero 137 matches value 1 although its class is 4.
TEST_F(CharacterDamageTest, TheClassCounterKillsAMatchingAttackerOnCheckedHitsOnly) {
    struct Case {
        const char* name;
        int attackerIndex;
        int attackerClass;
        double counterClass;
        bool counterCheck;
        bool attackerDies;
    };
    const std::vector<Case> cases = {
        {"matching class", 101, 2, 2, true, true},
        {"other class", 101, 3, 2, true, false},
        {"unchecked hit", 101, 2, 2, false, false},
        {"hero 137 counts as a tanker", 137, 4, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* striker = fighter(true, {120, 100}, 500, hero(c.attackerIndex));
        striker->getInfo()->setClassType(c.attackerClass);
        holder->clearEffectSkill();
        holder->setMaxHp(300);
        holder->addEffectSkill(holder, EFFECT_CLASS_COUNTER, 5.0f, c.counterClass, false);
        // The death list grows over the cases, so the check compares it with its size before the
        // hit.
        const std::size_t deathsBefore = battle->myDeaths.size();
        holder->hit(striker, 0, 100, false, false, c.counterCheck);
        EXPECT_EQ(striker->currentHP == 0, c.attackerDies);
        EXPECT_EQ(battle->myDeaths.size(), deathsBefore + (c.attackerDies ? 1u : 0u));
        EXPECT_EQ(holder->currentHP, c.attackerDies ? 300 : 200);
    }
}

// Of the two reflects on the holder only 0.5 counts: the attacker loses 50, not the 70 of both
// together. The attacker's own full reflect does not answer a reflected hit; if it did, the holder
// would drop from 900 to 850.
TEST_F(CharacterDamageTest, AReflectedHitReturnsOnceAndAddsNoAggro) {
    holder->setMaxHp(1000);
    holder->addEffectSkill(holder, EFFECT_REFLECT, 5.0f, 0.2, false);
    holder->addEffectSkill(holder, EFFECT_REFLECT, 5.0f, 0.5, false);
    attacker->addEffectSkill(attacker, EFFECT_REFLECT, 5.0f, 1.0, false);
    holder->hit(attacker, 0, 100, false, false, false);
    EXPECT_EQ(holder->currentHP, 900);
    EXPECT_EQ(attacker->currentHP, 950);
    EXPECT_TRUE(attacker->aggro.empty());
    EXPECT_EQ(holder->aggro.size(), 1u);
}

// A hit of 250 on 100 HP uses up the HP, dies, and goes on with the rest if the HP was refilled.
// With five refills, two deaths use 200 and the last 50 leave the egg at 50. The whole 250 is
// credited even when no refill follows the first death.
TEST_F(CharacterDamageTest, AnEggDiesOncePerRefillUntilTheDamageIsUsedUp) {
    struct Case {
        const char* name;
        int refills;
        int deaths;
        std::int64_t hpAfter;
    };
    const std::vector<Case> cases = {
        {"no refill", 0, 1, 0},
        {"one refill, the rest kills again", 1, 2, 0},
        {"refills outlast the hit", 5, 2, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoMonster* record = monster(9);
        record->setType(E_CHARACTER_TYPE::EGG);
        auto* egg = RefillingEgg::make(record);
        place(egg, false, {300, 100});
        egg->setMaxHp(100);
        egg->refills = c.refills;
        egg->refillHP = 100;
        attacker->sendDamage = 0;
        attacker->tempSendDamage = 0;
        attacker->abilities[18] = 0.5;
        const std::int64_t before = attacker->currentHP;
        egg->hit(attacker, 0, 250, false, false, false);
        EXPECT_EQ(egg->deaths, c.deaths);
        EXPECT_EQ(egg->currentHP, c.hpAfter);
        EXPECT_DOUBLE_EQ(attacker->sendDamage, 250);
        EXPECT_DOUBLE_EQ(egg->recvDamage, 250);
        EXPECT_DOUBLE_EQ(attacker->tempSendDamage, 0);
        // Nothing is left of the hit for life steal.
        EXPECT_EQ(attacker->currentHP, before);
    }
}

// The number drawn includes the excess and the credit does not: 500 healed at 800 of 1000 HP draws
// 500 and credits 200. Heal down and the limit act before that, so they lower the drawn number as
// well.
TEST_F(CharacterDamageTest, HealsAreCutCappedAndCreditedWithoutTheExcess) {
    struct Case {
        const char* name;
        std::int64_t hp;
        double amount;
        double healDown;
        float limit;
        bool noMarker;
        std::int64_t drawn;
        std::int64_t hpAfter;
        double credited;
    };
    const std::vector<Case> cases = {
        {"excess is not credited", 800, 500, 0, 0, false, 500, 1000, 200},
        {"heal down halves", 100, 500, 0.5, 0, false, 250, 350, 250},
        {"limit caps", 100, 500, 0, 100, true, 100, 200, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holder->clearEffectSkill();
        holder->setMaxHp(1000);
        holder->currentHP = c.hp;
        holder->drawn.clear();
        attacker->sendHeal = 0;
        holder->recvHeal = 0;
        setSetting(E_SETTING::HEALING_LIMIT, c.limit);
        if (c.healDown > 0) holder->addEffectSkill(attacker, EFFECT_HEAL_DOWN, 5.0f, c.healDown, false);
        holder->heal(attacker, 0, c.amount, c.noMarker);
        EXPECT_EQ(holder->currentHP, c.hpAfter);
        ASSERT_EQ(holder->drawn.size(), 1u);
        EXPECT_EQ(holder->drawn[0].number, c.drawn);
        EXPECT_EQ(holder->drawn[0].kind, Drawn::DAMAGE_HEAL);
        EXPECT_DOUBLE_EQ(attacker->sendHeal, c.credited);
        EXPECT_DOUBLE_EQ(holder->recvHeal, c.credited);
        EXPECT_EQ(showsEffect(holder, EFFECT_MARK_HEAL), !c.noMarker);
    }
}

// The holder is at 200 of 300 HP after the hit, so the heal of 50 fits in full and the owner is
// credited with all of it.
TEST_F(CharacterDamageTest, ASummonCreditsItsOwner) {
    InfoUnit* record = hero(1001);
    record->setType(E_CHARACTER_TYPE::SUMMON);
    auto* summon = fighter(true, {110, 100}, 100, record);
    summon->summonOwner = attacker;
    holder->hit(summon, 0, 100, false, false, false);
    EXPECT_DOUBLE_EQ(attacker->sendDamage, 100);
    EXPECT_DOUBLE_EQ(summon->sendDamage, 0);
    holder->heal(summon, 0, 50, false);
    EXPECT_DOUBLE_EQ(attacker->sendHeal, 50);
}

// With 0 passed as damage the attacker's own figure is used: 300 over a hit count of 3 takes 100.
// The sure stun of ability 33 waits while its timer is at 1.0, below the minimum of 2.0.
TEST_F(CharacterDamageTest, ABasicAttackSplitsItsDamageAndRollsItsSideEffectsWhenTheirTimersAllow) {
    attacker->abilities[0] = 300;
    attacker->abilities[33] = 1.0;
    attacker->getInfo()->setHitCount(3);
    holder->setMaxHp(1000);
    setSetting(E_SETTING::PASSIVE_NORMALATK_MIN_TIME, 2.0f);
    attacker->setAtkPerTime(static_cast<E_CHARACTER_ABILITY>(33), 1.0f);
    attacker->defaultAttack(holder, 0);
    EXPECT_EQ(holder->currentHP, 900);
    EXPECT_FALSE(holder->isEffectSkill(EFFECT_STUN));

    // A timer equal to the minimum is enough. The attack that rolls the effect sets the timer back
    // to 0.
    attacker->setAtkPerTime(static_cast<E_CHARACTER_ABILITY>(33), 2.0f);
    attacker->defaultAttack(holder, 0);
    EXPECT_TRUE(holder->isEffectSkill(EFFECT_STUN));
    EXPECT_FLOAT_EQ(attacker->getAtkPerTime(static_cast<E_CHARACTER_ABILITY>(33)), 0.0f);
}

// The distance counts from the target: the neighbour 50 away is inside the area of 100 and takes
// half of the 100, while the one 250 away takes nothing.
TEST_F(CharacterDamageTest, ASplashHitsTheOthersAroundTheTarget) {
    attacker->getInfo()->setAttackSplashArea(100);
    attacker->getInfo()->setAttackSplashRatio(0.5f);
    holder->setMaxHp(1000);
    auto* near = fighter(false, {200, 100}, 1000, monster(8));
    auto* far = fighter(false, {400, 100}, 1000, monster(8));
    attacker->defaultAttack(holder, 100);
    EXPECT_EQ(holder->currentHP, 900);
    EXPECT_EQ(near->currentHP, 950);
    EXPECT_EQ(far->currentHP, 1000);
}

TEST_F(CharacterDamageTest, TheSplashShowsOverTheTargetAndHidesWhenItHasPlayed) {
    InfoUnit* record = hero(102);
    // The splash values go on the record before the fighter is made, and the test needs the splash
    // skeleton to exist from then on.
    record->setAttackSplashArea(100);
    record->setAttackSplashRatio(0.5f);
    auto* splasher = fighter(true, {100, 100}, 1000, record);
    ASSERT_NE(splasher->splashSpine, nullptr);
    holder->setMaxHp(1000);
    splasher->defaultAttack(holder, 100);
    EXPECT_TRUE(splasher->splashSpine->isVisible());
    EXPECT_EQ(splasher->splashSpine->getPosition(), holder->getPosition());
    // Advances the skeleton by hand past the end of its animation, which is what hides it.
    splasher->splashSpine->update(0.6f);
    EXPECT_FALSE(splasher->splashSpine->isVisible());
}

// The push goes away from the given point: from 400 towards an actor at 500, by 100, to 600. A
// boss and the fixed resource stay where they are and show one text instead.
TEST_F(CharacterDamageTest, HeavyActorsRefuseToBePushed) {
    struct Case {
        const char* name;
        E_CHARACTER_TYPE type;
        int rid;
        bool moves;
    };
    const std::vector<Case> cases = {
        {"monster", E_CHARACTER_TYPE::MONSTER, 1, true},
        {"boss", E_CHARACTER_TYPE::BOSS, 1, false},
        {"fixed resource", E_CHARACTER_TYPE::MONSTER, 900001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoMonster* record = monster(20);
        record->setType(c.type);
        record->setRid(c.rid);
        auto* pushed = fighter(false, {500, 500}, 100, record);
        pushed->pushCharacter({400, 500}, 100);
        // The move runs over time, so the director has to be stepped before the position is read.
        platform::Director::getInstance()->step(0.2f);
        EXPECT_NEAR(pushed->getPositionX(), c.moves ? 600.0f : 500.0f, 0.5f);
        EXPECT_EQ(pushed->buffTexts.size(), c.moves ? 0u : 1u);
    }
}

}  // namespace
