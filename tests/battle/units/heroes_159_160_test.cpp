/*
 * These tests follow a ranger whose skill 1 loads special ammunition for its normal shots, and a
 * caster whose skill 1 brings hidden puppets onto the field. Calls to the skill and attack steps
 * stand in for animation events, and stepped time then lets shots land, puppets act and field
 * ticks fall. Damage is read per skill from the targets, with normal shots under skill 0. For the
 * ranger, skill 1's before and hit steps must precede the shots that are meant to be special. For
 * the caster, the hero table must be filled before the hero is created, because its puppets are
 * made from that table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/active_skill.h"
#include "battle/effect_skill.h"
#include "battle/units/u159_bugranger.h"
#include "battle/units/u160_bugcaster.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "enforce_field.h"

namespace {

// The ammunition rows and skill 1's add-on setting must share this number, or the ranger would
// have no rows to draw from.
constexpr int kAmmoAddOn = 40;

// The puppet's choice of skill is not pinned down by the tests, so being in any of the three skill
// states counts as casting.
bool rangerCasterCasting(const Character* actor) {
    const int state = actor->getState();
    return state == CharacterNode::STATE_SKILL1 || state == CharacterNode::STATE_SKILL2 ||
           state == CharacterNode::STATE_SKILL3;
}

class RangerCasterTest : public EnforceFieldTest {
protected:
    // A ranger whose skill 1 draws from the add-on rows given (none: an empty add-on list).
    U159_BugRanger* ranger(const std::vector<int>& ammoKinds, int shots, float factor) {
        // Each kind adds one row, so a list with a single kind makes the random draw certain. For
        // example, {405}, 3, 2.5 loads three shots that deal 2.5 times the normal damage.
        for (int kind : ammoKinds) addRandomRow(kAmmoAddOn, 1, kind, shots, factor);
        SkilledRecord* record = enforceRecord(159, 0.0f, 0);
        skillOf(record, 1)->setSkillAddon(kAmmoAddOn);
        // An attack of its own, so that the ammunition's factor shows in the damage.
        for (int stat = 1; stat <= 4; ++stat) record->setBaseStat(stat, 1000);
        return enforceHero<U159_BugRanger>(record, {200, 200});
    }

    // A hero of the class in the hero table, as the caster reads it.
    static void tableHero(int idx, int classType) {
        // The entry is handed to the table through adopt and is not deleted here. Entries differ
        // only in number and class, the two things the puppet cases vary.
        auto* record = new InfoUnit;
        record->setType(E_CHARACTER_TYPE::HERO);
        record->setIdx(idx);
        record->setRid(3);
        record->setClassType(classType);
        record->setEvolution(4);
        GameManager::getInstance().characters().characterList.adopt(record);
    }
};

TEST_F(RangerCasterTest, SpecialShotsSplashTheirFactorAndTheLastOneClearsTheAmmunition) {
    U159_BugRanger* hero = ranger({405}, 3, 2.5f);
    ASSERT_NE(hero, nullptr);
    DamageTaker* target = takerAt({400, 200});
    DamageTaker* beside = takerAt({420, 200});
    hero->actionTarget = target;
    hero->enforceSkill = true;
    hero->skill1_Before(1);
    hero->skill1_Hit(1);
    EXPECT_EQ(hero->getAmmoType(), U159_BugRanger::AMMO_405);
    EXPECT_TRUE(hero->getEnforceAmmo());
    EXPECT_EQ(hero->getAmmo(), 3);
    hero->enforceSkill = false;
    // The effect is given 30 s, far more than the 1.5 s stepped below, so its absence at the end
    // comes from the last shot and not from running out.
    hero->addEffectSkill(hero, static_cast<E_CHARACTER_EFFECT>(405), 30.0f, 1.0, false);

    const double expected = hero->getAttackDamage(target) * 2.5;
    // With zero damage the comparisons below would hold whatever the factor was.
    ASSERT_GT(expected, 0.0);
    // All three shots leave before any time passes. Each arrival spends one round, and the third
    // clears type, count, enforced mark and effect together.
    for (int shot = 0; shot < 3; ++shot) hero->attack_Hit();
    stepSeconds(1.5f);
    const auto onTarget = target->ofSkill(0);
    const auto splashed = beside->ofSkill(0);
    ASSERT_EQ(onTarget.size(), 3u);
    ASSERT_EQ(splashed.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(onTarget[i].damage, expected);
        EXPECT_DOUBLE_EQ(splashed[i].damage, expected);
    }
    EXPECT_EQ(hero->getAmmoType(), U159_BugRanger::AMMO_NONE);
    EXPECT_FALSE(hero->getEnforceAmmo());
    EXPECT_EQ(hero->getAmmo(), 0);
    EXPECT_FALSE(hero->isEffectSkill(405));
}

// The muzzle fire stands on the field, whose clean-up keeps it, and calls back into its ranger:
// a ranger taken off the field takes its fire with it, so no later frame reaches a freed ranger.
TEST_F(RangerCasterTest, ARemovedRangerTakesItsMuzzleFireOffTheField) {
    U159_BugRanger* hero = ranger({405}, 3, 2.5f);
    ASSERT_NE(hero, nullptr);
    DamageTaker* target = takerAt({400, 200});
    hero->actionTarget = target;
    hero->skill1_Before(1);
    hero->skill1_Hit(1);
    hero->attack_Hit();
    ASSERT_FALSE(hero->fireEffects.empty());
    // This reference keeps the fire alive after the ranger drops it, so its parent can still be
    // read below.
    platform::RefPtr<ActiveSkill> fire(hero->fireEffects.at(0));
    ASSERT_NE(fire->getParent(), nullptr);

    hero->removeCharacter();
    EXPECT_EQ(fire->getParent(), nullptr);
    EXPECT_TRUE(hero->fireEffects.empty());
    // Time runs on after the removal, with the shot already fired, so that anything still
    // scheduled gets its chance to run.
    stepSeconds(1.5f);
}

// The factor is settled when a shot lands, not when it leaves. With one round loaded and two shots
// in the air, the first deals three times the plain damage and the second the plain amount.
TEST_F(RangerCasterTest, AShotLandingAfterTheAmmunitionRanOutIsPlain) {
    U159_BugRanger* hero = ranger({404}, 1, 3.0f);
    ASSERT_NE(hero, nullptr);
    DamageTaker* target = takerAt({400, 200});
    hero->actionTarget = target;
    hero->skill1_Before(1);
    hero->skill1_Hit(1);
    EXPECT_EQ(hero->getAmmoType(), U159_BugRanger::AMMO_404);
    // Read while the special round is loaded: getAttackDamage leaves the ammunition's factor out.
    const double plain = hero->getAttackDamage(target);
    ASSERT_GT(plain, 0.0);
    // Both leave while one special shot is loaded; only the first arrival spends it.
    hero->attack_Hit();
    hero->attack_Hit();
    stepSeconds(1.5f);
    const auto taken = target->ofSkill(0);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_DOUBLE_EQ(taken[0].damage, plain * 3.0);
    EXPECT_DOUBLE_EQ(taken[1].damage, plain);
}

// The volley raises the ammunition to its own count instead of adding to it: 2 rounds and a volley
// of 5 give 5, not 7. The five shots then use up all of them.
TEST_F(RangerCasterTest, AVolleyTopsTheAmmunitionUpToItsCount) {
    U159_BugRanger* hero = ranger({405}, 2, 2.0f);
    ASSERT_NE(hero, nullptr);
    // The count is changed after the hero exists, so the volley has to read it from the record
    // when it fires.
    skillOf(static_cast<SkilledRecord*>(hero->getInfo()), 2)->setAttackCount(5);
    DamageTaker* target = takerAt({400, 200});
    DamageTaker* beside = takerAt({420, 200});
    hero->actionTarget = target;
    hero->skill1_Before(1);
    hero->skill1_Hit(1);
    ASSERT_EQ(hero->getAmmo(), 2);
    hero->changeAnimation(CharacterNode::STATE_SKILL2, true);
    hero->skill2_Hit(2);
    EXPECT_EQ(hero->getAmmo(), 5);
    stepSeconds(1.5f);
    EXPECT_EQ(target->ofSkill(0).size(), 5u);
    // Every one of the five was special: each splashed.
    EXPECT_EQ(beside->ofSkill(0).size(), 5u);
    EXPECT_EQ(hero->getAmmoType(), U159_BugRanger::AMMO_NONE);
    EXPECT_EQ(hero->getAmmo(), 0);
}

// During skill 2 a shot without ammunition moves the attack animation from 1 to 2.
TEST_F(RangerCasterTest, APlainVolleyShotPlaysTheSecondAttack) {
    U159_BugRanger* hero = ranger({}, 0, 0.0f);
    ASSERT_NE(hero, nullptr);
    hero->actionTarget = takerAt({400, 200});
    hero->changeAnimation(CharacterNode::STATE_SKILL2, true);
    EXPECT_EQ(hero->getAttackAnim(), 1);
    hero->attack_Hit();
    EXPECT_EQ(hero->getAttackAnim(), 2);
}

// Skill 1 with nothing to draw must leave the record empty and the count at 0, and the next shot
// must deal normal damage.
TEST_F(RangerCasterTest, AnEmptyAddOnListLoadsNoAmmunition) {
    U159_BugRanger* hero = ranger({}, 0, 0.0f);
    ASSERT_NE(hero, nullptr);
    DamageTaker* target = takerAt({400, 200});
    hero->actionTarget = target;
    hero->skill1_Before(1);
    hero->skill1_Hit(1);
    EXPECT_FALSE(hero->ammoRecord);
    EXPECT_EQ(hero->getAmmoType(), U159_BugRanger::AMMO_NONE);
    EXPECT_EQ(hero->getAmmo(), 0);
    hero->attack_Hit();
    stepSeconds(1.5f);
    ASSERT_EQ(target->ofSkill(0).size(), 1u);
    EXPECT_DOUBLE_EQ(target->ofSkill(0)[0].damage, hero->getAttackDamage(target));
    // A volley of no shots fires nothing.
    skillOf(static_cast<SkilledRecord*>(hero->getInfo()), 2)->setAttackCount(0);
    hero->skill2_Hit(2);
    stepSeconds(1.0f);
    EXPECT_EQ(target->ofSkill(0).size(), 1u);
}

TEST_F(RangerCasterTest, RangerBodyAnimationsFollowTheAmmunition) {
    U159_BugRanger* hero = ranger({}, 0, 0.0f);
    ASSERT_NE(hero, nullptr);
    // Loaded ammunition decides the name first: 405 gives the skill_1_1 family and 404 the
    // skill_1_2 one. Without it the attack number counts, as in attack_2. Enforcement appends _ex
    // to whichever name was chosen.
    const struct {
        U159_BugRanger::AMMOTYPE ammo;
        int attackAnim;
        CharacterNode::STATE state;
        bool enforced;
        const char* played;
    } cases[] = {
        {U159_BugRanger::AMMO_405, 1, CharacterNode::STATE_ATTACK, false, "skill_1_1_attack"},
        {U159_BugRanger::AMMO_404, 1, CharacterNode::STATE_ATTACK, false, "skill_1_2_attack"},
        {U159_BugRanger::AMMO_NONE, 2, CharacterNode::STATE_ATTACK, false, "attack_2"},
        {U159_BugRanger::AMMO_405, 1, CharacterNode::STATE_SKILL1, false, "skill_1_1_r"},
        {U159_BugRanger::AMMO_NONE, 1, CharacterNode::STATE_SKILL2, false, "skill_2_2"},
        {U159_BugRanger::AMMO_405, 1, CharacterNode::STATE_ATTACK, true, "skill_1_1_attack_ex"},
        {U159_BugRanger::AMMO_NONE, 2, CharacterNode::STATE_ATTACK, true, "attack_2_ex"},
        {U159_BugRanger::AMMO_405, 1, CharacterNode::STATE_SKILL1, true, "skill_1_1_r_ex"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.played);
        // One hero serves all the cases, so each sets all three inputs, and does so before
        // changeAnimation picks the name.
        hero->setAmmoType(c.ammo);
        hero->setAttackAnim(c.attackAnim);
        hero->enforceSkill = c.enforced;
        hero->changeAnimation(c.state, true);
        EXPECT_EQ(bodyAnimation(hero), c.played);
    }
}

// A puppet is made for each table hero that shares the caster's class, leaving out the caster
// itself. In the first table 104 qualifies, while 160 is the caster and 105 has another class; the
// second table leaves none.
TEST_F(RangerCasterTest, CasterKeepsAHiddenPuppetOfEveryOtherHeroOfItsClass) {
    const struct {
        std::vector<std::pair<int, int>> table;  // hero, class
        std::size_t puppets;
    } cases[] = {
        {{{160, 4}, {104, 4}, {105, 5}}, 1},
        {{{160, 4}, {105, 5}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.puppets);
        // Emptied first so that the count rests on this case's table alone: a leftover 104 would
        // give the second case a puppet.
        GameManager::getInstance().characters().characterList.clear();
        for (const auto& [idx, classType] : c.table) tableHero(idx, classType);
        SkilledRecord* record = enforceRecord(160, 0.0f, 0);
        skillOf(record, 1)->setEffectType(1, EFFECT_ATTACK_UP);
        InfoSkill* passive = extraSkill(record, 5);
        passive->setEffectType(1, EFFECT_CRITICAL_UP);
        passive->setEffectTime(1, 5.0f);
        passive->setEffectValue(1, 10.0f);
        auto* hero = enforceHero<U160_BugCaster>(record, {200, 200});
        ASSERT_NE(hero, nullptr);
        ASSERT_EQ(hero->summonList.size(), c.puppets);
        for (Character* puppet : hero->summonList) {
            // A waiting puppet is already a child of the caster's parent, only invisible and
            // parked far outside the field, so skill 1 has to move and show it, not create it.
            EXPECT_EQ(puppet->getName(), "160_summon");
            EXPECT_EQ(puppet->getPosition(), platform::Vec2(9999, 9999));
            EXPECT_FALSE(puppet->isVisible());
            EXPECT_EQ(puppet->getParent(), hero->getParent());
        }
        // With a puppet or without, skill 1 spreads the enforce passive.
        EXPECT_FALSE(hero->isEffectSkill(EFFECT_CRITICAL_UP));
        hero->enforceSkill = true;
        hero->skill1_Hit(1);
        EXPECT_TRUE(hero->isEffectSkill(EFFECT_CRITICAL_UP));
        for (Character* puppet : hero->summonList) EXPECT_TRUE(puppet->isVisible());
        clearField();
        // Clearing the field must also empty the caster's list, or it would keep pointers to
        // puppets that have left.
        EXPECT_TRUE(hero->summonList.empty());
    }
}

TEST_F(RangerCasterTest, APuppetAppearsUsesASkillAndLeavesAgain) {
    tableHero(104, 4);
    SkilledRecord* record = enforceRecord(160, 0.0f, 0);
    skillOf(record, 1)->setEffectType(1, EFFECT_ATTACK_UP);
    skillOf(record, 1)->setEffectTime(1, 2.0f);
    skillOf(record, 1)->setEffectValue(1, 25.0f);
    auto* hero = enforceHero<U160_BugCaster>(record, {200, 200});
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->summonList.size(), 1u);
    Character* puppet = hero->summonList.front();
    DamageTaker* target = takerAt({400, 200});
    hero->actionTarget = target;
    hero->skill1_Hit(1);
    EXPECT_TRUE(puppet->isVisible());
    // The puppet appears between the caster at 200 and the target at 400.
    EXPECT_GT(puppet->getPositionX(), 200.0f);
    EXPECT_LT(puppet->getPositionX(), 400.0f);
    EXPECT_EQ(puppet->getActionTarget(), target);
    EXPECT_EQ(puppet->myTeam, hero->myTeam);
    EXPECT_EQ(puppet->enemyTeam, hero->enemyTeam);
    // The copy effect takes its value, 25, from skill 1 but not its time. At 9999 s it outlasts
    // the visit, so its expiry cannot be what sends the puppet away.
    const EffectSkill* copy = heldEffect(puppet, EFFECT_SUMMON_COPY);
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->value, 25.0f);
    EXPECT_FLOAT_EQ(copy->time, 9999.0f);

    stepSeconds(0.4f);
    EXPECT_FALSE(rangerCasterCasting(puppet));
    stepSeconds(0.2f);
    EXPECT_TRUE(rangerCasterCasting(puppet));
    stepSeconds(1.8f);
    EXPECT_TRUE(puppet->isVisible());
    stepSeconds(0.2f);
    EXPECT_FALSE(puppet->isVisible());
    EXPECT_EQ(puppet->getPosition(), platform::Vec2(9999, 9999));
}

// The caster's lists are replaced after its puppet was made, so skill 1's hit has to hand over the
// current pointers. Comparing addresses shows that the puppet shares the lists and does not work
// on copies.
TEST_F(RangerCasterTest, InTheArenaAPuppetFightsOnTheCastersOwnLists) {
    tableHero(104, 4);
    auto* hero = enforceHero<U160_BugCaster>(enforceRecord(160, 0.0f, 0), {200, 200});
    ASSERT_NE(hero, nullptr);
    std::vector<Character*> ownTeam{hero};
    std::vector<Character*> ownEnemies;
    hero->myTeam = &ownTeam;
    hero->enemyTeam = &ownEnemies;
    hero->skill1_Hit(1);
    Character* puppet = hero->summonList.front();
    EXPECT_EQ(puppet->myTeam, &ownTeam);
    EXPECT_EQ(puppet->enemyTeam, &ownEnemies);
}

// The first tick falls 0.7 s after the hit and the others follow a second apart, one for each
// whole second: 3 s give 0.7, 1.7 and 2.7. A time of 0.5 s still gives one tick.
TEST_F(RangerCasterTest, CasterFieldTicksEveryWholeSecondOfItsTime) {
    const struct {
        float skillTime;
        std::vector<float> ticks;
    } cases[] = {{3.0f, {0.7f, 1.7f, 2.7f}}, {0.5f, {0.7f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skillTime);
        auto* hero = enforceHero<U160_BugCaster>(enforceRecord(160, 0.0f, 0, c.skillTime), {200, 200});
        ASSERT_NE(hero, nullptr);
        DamageTaker* target = takerAt({300, 200});
        hero->actionTarget = target;
        hero->skill2_Start(2);
        hero->skill2_Hit(2);
        std::vector<float> ticks;
        float clock = 0.0f;
        // Eighty frames of 0.05 s make 4 s, long enough to expose an unwanted fourth tick at 3.7
        // s.
        for (int frame = 0; frame < 80; ++frame) {
            const std::size_t before = target->ofSkill(2).size();
            stepSeconds(0.05f, 0.05f);
            clock += 0.05f;
            if (target->ofSkill(2).size() > before) ticks.push_back(clock);
        }
        // The sizes must agree before the loop indexes both lists. The tolerance of 0.06 s allows
        // for a tick being noticed up to one frame late.
        ASSERT_EQ(ticks.size(), c.ticks.size());
        for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.ticks[i], 0.06f);
        clearField();
    }
}

}  // namespace
