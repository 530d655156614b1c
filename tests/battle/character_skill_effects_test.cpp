/*
 * Applies skill effects straight to fighters on a small battlefield and checks what lands: which
 * slots are used, the amount and time of the effect, and which side it may reach. The fixture puts
 * an enemy-side caster, built on a record that carries one editable skill, near a target of the
 * player's side. Some tests fill the skill's slots and apply them by slot type, while others pass
 * a kind, value and time directly, so that the slots play no part. Amounts come from the ability
 * numbers and max HP that a test sets beforehand, so those lines must run before the effect is
 * applied.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/character.h"
#include "battle/effect_skill.h"
#include "battle_field.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/info_enforce_skill.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_tables.h"
#include "fixed_fighter.h"

namespace {

// The caster stands on the enemy side and the target on the player's, so a debuff from caster to
// target crosses sides, while an ally made with mine = false shares the caster's side. The tests
// about sides depend on this.
class CharacterSkillEffectsTest : public BattleFieldTest {
protected:
    void SetUp() override {
        BattleFieldTest::SetUp();
        // The fixture holds its own reference to the skill and the record and gives both back in
        // TearDown.
        skill = new InfoSkill;
        record = SkilledMonster::withSkill(77, skill);
        caster = FixedFighter::make(record, false, CharacterNode::PLACE_FIELD);
        place(caster, false, {100, 100});
        caster->setMaxHp(1000);
        // Ability 45 multiplies the time of the debuffs this fighter casts. At 1.0 a slot's 4 s
        // stays 4 s, so tests can compare times directly; a test that needs scaling overwrites it.
        caster->abilities[45] = 1.0;
        target = fighter(true, {150, 100}, 101);
    }

    void TearDown() override {
        // The random skill list belongs to the GameManager singleton and outlives the test, so
        // rows added here would reach later tests. The battlefield is torn down next, while the
        // record and skill its caster was built from still exist, and these are released last.
        GameManager::getInstance().skills().characterRandomSkillList.clear();
        BattleFieldTest::TearDown();
        skill->release();
        static_cast<platform::Ref*>(record)->release();
    }

    FixedFighter* fighter(bool mine, const platform::Vec2& at, int index) {
        auto* made = FixedFighter::make(mine ? static_cast<InfoCharacter*>(hero(index)) : monster(index), mine,
                                        CharacterNode::PLACE_FIELD);
        place(made, mine, at);
        made->setMaxHp(5000);
        return made;
    }

    // Fills one effect slot of the shared skill. Slots count from 1, and a later call for the same
    // n replaces the kind, value and time set before.
    void slot(int n, E_CHARACTER_EFFECT kind, float value, float seconds) {
        skill->setEffectType(n, kind);
        skill->setEffectValue(n, value);
        skill->setEffectTime(n, seconds);
    }

    SkilledMonster* record = nullptr;
    InfoSkill* skill = nullptr;
    FixedFighter* caster = nullptr;
    FixedFighter* target = nullptr;
};

TEST_F(CharacterSkillEffectsTest, TypeZeroAffectsATargetOncePerCastAndTheOtherTypesPickTheirSlots) {
    // Three different debuff kinds, one per slot, let the result show which slots were used and in
    // which order.
    slot(1, EFFECT_ATTACK_DOWN, 0.1f, 4.0f);
    slot(2, EFFECT_MAGIC_DOWN, 0.1f, 4.0f);
    slot(3, EFFECT_ATTACK_SPEED_DOWN, 0.1f, 4.0f);
    target->applySkillEffect(caster, 1, Character::APPLY_ALL_ONCE, -1, -1, -1);
    // The second call belongs to the same cast, and the target is already noted as hit, so the
    // count stays at 3 instead of growing to 6.
    target->applySkillEffect(caster, 1, Character::APPLY_ALL_ONCE, -1, -1, -1);
    EXPECT_EQ(target->findEffectDebuffSkill().size(), 3u);
    // Forgetting who was hit by skill 1 starts a new cast, so the same target can take the three
    // slots again.
    caster->initSkillEffectApplyCharacter(1);
    // The last three arguments replace the times of slots 1 to 3, and -1 keeps the slot's own. The
    // new nodes have indexes 3, 4 and 5, so index 4 is slot 2 with 7 s, while the last one keeps
    // the 4 s of slot 3.
    target->applySkillEffect(caster, 1, Character::APPLY_ALL_ONCE, -1, 7, -1);
    EXPECT_EQ(target->findEffectDebuffSkill().size(), 6u);
    EXPECT_FLOAT_EQ(target->findEffectDebuffSkill().back()->time, 4.0f);
    EXPECT_FLOAT_EQ(target->findEffectDebuffSkill()[4]->time, 7.0f);

    struct Case {
        Character::APPLY_SKILL_EFFECT_TYPE type;
        std::vector<E_CHARACTER_EFFECT> kinds;
    };
    for (const Case& c : {Case{Character::APPLY_FIRST, {EFFECT_ATTACK_DOWN}},
                          Case{Character::APPLY_REST, {EFFECT_MAGIC_DOWN, EFFECT_ATTACK_SPEED_DOWN}}}) {
        SCOPED_TRACE(c.type);
        // Starting from an empty target keeps the debuffs of the previous pass out of the list
        // compared below.
        target->clearEffectSkill();
        target->applySkillEffect(caster, 1, c.type, -1, -1, -1);
        // Unlike APPLY_ALL_ONCE, these types keep no note of the target within a cast, so the
        // repeated call lands again.
        target->applySkillEffect(caster, 1, c.type, -1, -1, -1);
        std::vector<E_CHARACTER_EFFECT> kinds;
        for (const auto* one : target->findEffectDebuffSkill()) kinds.push_back(one->effect);
        // The expected list is the case's kinds written twice in slot order. APPLY_REST, for
        // example, must give magic, attack speed, magic, attack speed.
        std::vector<E_CHARACTER_EFFECT> twice = c.kinds;
        twice.insert(twice.end(), c.kinds.begin(), c.kinds.end());
        EXPECT_EQ(kinds, twice);
    }
}

TEST_F(CharacterSkillEffectsTest, EachKindGetsTheAmountItNeeds) {
    FixedFighter* ally = fighter(false, {120, 100}, 8);
    ally->setMaxHp(5000);
    caster->abilities[0] = 1000;
    caster->abilities[45] = 1.5;
    const platform::Vec2 here(0, 0);
    // The shield is a share of its holder's max HP: 0.2 of the ally's 5000 is 1000. Taken from the
    // caster's 1000 it would be just 200.
    ally->applySkillEffect(caster, 1, EFFECT_SHIELD_MAX_HP, 0.2f, 5.0f, false, here);
    ally->applySkillEffect(caster, 1, EFFECT_REGENERATION, 0.3f, 5.0f, false, here);
    EXPECT_EQ(ally->getShieldHP(), 1000);
    ASSERT_EQ(ally->findEffectSkill(EFFECT_REGENERATION).size(), 1u);
    // Regeneration is measured by the caster instead: 0.3 of its 1000 gives 300, where the ally's
    // 5000 would give 1500.
    EXPECT_FLOAT_EQ(ally->findEffectSkill(EFFECT_REGENERATION)[0].value, 300.0f);
    // Buffs do not reach the other side, debuffs do not reach one's own, and debuffs last by ability 45.
    target->applySkillEffect(caster, 1, EFFECT_ATTACK_UP, 0.2f, 5.0f, false, here);
    ally->applySkillEffect(caster, 1, EFFECT_ATTACK_DOWN, 0.2f, 4.0f, false, here);
    target->applySkillEffect(caster, 1, EFFECT_ATTACK_DOWN, 0.2f, 4.0f, false, here);
    EXPECT_FALSE(target->isEffectSkill(EFFECT_ATTACK_UP));
    EXPECT_FALSE(ally->isEffectSkill(EFFECT_ATTACK_DOWN));
    // The 4 s passed in are stretched by the caster's ability 45: 4 x 1.5 = 6.
    EXPECT_FLOAT_EQ(target->findEffectDebuffSkill().front()->time, 6.0f);

    struct Refund {
        float elapsed;
        float after;
    };
    // Both rates are set to 1 so that neither scales the cooldown figures compared below.
    ally->coolTimeRate = 1.0f;
    ally->supporterCoolTimeRate = 1.0f;
    // Both rows fit a gain of half of a 9 s cooldown. From 3 the count goes to 3 + 4.5 = 7.5; from
    // 7 it would reach 11.5 but stops at 9.
    for (const Refund& r : {Refund{3.0f, 7.5f}, Refund{7.0f, 9.0f}}) {
        ally->setSkillCoolTime(2, r.elapsed);
        ally->applySkillEffect(caster, 1, EFFECT_COOLTIME_REFUND, 0.5f, 2.0f, false, here);
        EXPECT_FLOAT_EQ(ally->getSkillCooltimeCurrent(2), r.after);
    }
    // A refund is carried out on the spot and leaves no effect node on its holder.
    EXPECT_FALSE(ally->isEffectSkill(EFFECT_COOLTIME_REFUND));
}

TEST_F(CharacterSkillEffectsTest, TheKindsCarriedOutAtOnceTakeTheirAmountsAndKeepToTheirSide) {
    FixedFighter* ally = fighter(false, {120, 100}, 8);
    caster->abilities[0] = 1000;
    // The two doubled abilities sit on different fighters, so a result shows whose ability was
    // used: 44 belongs to the caster, 14 to the ally that receives.
    caster->abilities[44] = 2.0;
    ally->abilities[14] = 2.0;
    const platform::Vec2 here(0, 0);

    target->applySkillEffect(caster, 1, EFFECT_BLEEDING, 0.1f, 4.0f, false, here);
    ASSERT_EQ(target->findEffectSkill(EFFECT_BLEEDING).size(), 1u);
    // 0.1 of the caster's 1000 is 100, doubled by its ability 44 to 200.
    EXPECT_FLOAT_EQ(target->findEffectSkill(EFFECT_BLEEDING)[0].value, 200.0f);

    target->applySkillEffect(caster, 1, EFFECT_TAUNT, 0.5f, 0.0f, false, here);
    ally->applySkillEffect(caster, 1, EFFECT_TAUNT, 0.5f, 0.0f, false, here);
    // A taunt shows up as an entry in the target's aggro list, holding who taunted and how much:
    // 0.5 of 1000 is 500. Ability 44 does not double it.
    ASSERT_EQ(target->aggro.size(), 1u);
    EXPECT_EQ(target->aggro[0].first, caster);
    EXPECT_DOUBLE_EQ(target->aggro[0].second, 500.0);
    EXPECT_TRUE(ally->aggro.empty());

    // A shield grows with the holder's healing received.
    ally->applySkillEffect(caster, 1, EFFECT_SHIELD, 0.5f, 5.0f, false, here);
    ASSERT_EQ(ally->findEffectSkill(EFFECT_SHIELD).size(), 1u);
    // 0.5 of the caster's 1000 is 500, and the ally's ability 14 doubles it to 1000. The caster's
    // ability 44 takes no part, or the shield would hold 2000.
    EXPECT_FLOAT_EQ(ally->findEffectSkill(EFFECT_SHIELD)[0].value, 1000.0f);

    // A max-HP bonus of the caster's base max HP heals by as much, up to the new max.
    struct Bonus {
        std::int64_t before;
        std::int64_t after;
    };
    // The bonus is 0.5 of the caster's 1000, so the ally's max goes from 5000 to 5500. 4800 heals
    // to 5300, while 5200 would reach 5700 and is held at 5500.
    for (const Bonus& b : {Bonus{4800, 5300}, Bonus{5200, 5500}}) {
        SCOPED_TRACE(b.before);
        // The bonus of the previous pass has to go first, or the two would add up and the max
        // would pass 5500.
        ally->clearEffectSkill();
        ally->currentHP = b.before;
        ally->applySkillEffect(caster, 1, EFFECT_MAX_HP_UP, 0.5f, 5.0f, false, here);
        EXPECT_EQ(ally->getMaxHP(), 5500);
        EXPECT_EQ(ally->currentHP, b.after);
    }

    // A cleanse reaches its own side only, and leaves bleeding.
    ally->addEffectSkill(target, EFFECT_ATTACK_DOWN, 5.0f, 0.1, false);
    ally->addEffectSkill(target, EFFECT_BLEEDING, 5.0f, 10, false);
    // Here the cleanse is cast by the target, which is on the other side from the ally, so the
    // debuff must survive it.
    ally->applySkillEffect(target, 1, EFFECT_CLEANSE, 0.0f, 0.0f, false, here);
    EXPECT_TRUE(ally->isEffectSkill(EFFECT_ATTACK_DOWN));
    ally->applySkillEffect(caster, 1, EFFECT_CLEANSE, 0.0f, 0.0f, false, here);
    EXPECT_FALSE(ally->isEffectSkill(EFFECT_ATTACK_DOWN));
    EXPECT_TRUE(ally->isEffectSkill(EFFECT_BLEEDING));
}

// The time argument of a dispel is not a duration: its whole part is the number of buffs to take,
// with at least one taken. 2.9 takes two of three, and 0 still takes one. A boss caster ignores
// the number, and a boss target loses nothing.
TEST_F(CharacterSkillEffectsTest, ADispelTakesItsTimeInBuffsAllForABossAndNoneFromABoss) {
    struct Case {
        const char* name;
        bool bossCaster;
        bool bossTarget;
        float time;
        std::size_t left;  // of three buffs
    };
    const std::vector<Case> cases = {
        {"no time takes one", false, false, 0.0f, 2},
        {"its time in whole buffs", false, false, 2.9f, 1},
        {"a boss takes them all", true, false, 1.0f, 0},
        {"a boss keeps its own", false, true, 0.0f, 3},
    };
    const platform::Vec2 here(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target->clearEffectSkill();
        // Being a boss is read from the record's type, so each pass changes the records of both
        // fighters instead of building new ones.
        record->setType(c.bossCaster ? E_CHARACTER_TYPE::BOSS : E_CHARACTER_TYPE::MONSTER);
        target->getInfo()->setType(c.bossTarget ? E_CHARACTER_TYPE::BOSS : E_CHARACTER_TYPE::HERO);
        // Three fresh buffs, cast by the target on itself, give each pass the same starting count.
        for (E_CHARACTER_EFFECT kind : {EFFECT_ATTACK_UP, EFFECT_MAGIC_UP, EFFECT_CRITICAL_UP})
            target->addEffectSkill(target, kind, 5.0f, 0.1, false);
        target->applySkillEffect(caster, 1, EFFECT_DISPEL, 0.0f, c.time, false, here);
        EXPECT_EQ(target->findEffectBuffSkill().size(), c.left);
    }
    // The last row leaves the target's record marked as a boss, so both records get their ordinary
    // types back before the fixture ends.
    record->setType(E_CHARACTER_TYPE::MONSTER);
    target->getInfo()->setType(E_CHARACTER_TYPE::HERO);
}

// The add-on rows of the skill land on the target as its own debuffs: the first row's kind is
// added past the target's guard, which the slot's value has drained first; the second row of
// that kind finds the target's own node and only renews its time.
TEST_F(CharacterSkillEffectsTest, AddOnDebuffsDrainGuardsAndLandAsTheTargetsOwn) {
    // The add-on number is what links the skill to the rows below, which carry the same 9 as their
    // index. The value of slot 2 is the share by which a guard is drained.
    skill->setSkillAddon(9);
    skill->setEffectValue(2, 0.5f);
    for (int row = 0; row < 3; ++row) {
        auto* added = new InfoCharacterRandomSkill;
        added->setIdx(9);
        added->setNum(2);
        added->setEffect(EFFECT_ATTACK_DOWN);
        added->setEffectContinue(6);
        added->setEffectValue(0.1f);
        added->setEffectValueAdd(0.05f);
        GameManager::getInstance().skills().characterRandomSkillList.adopt(added);
    }
    // The guard starts at 1.0. Drained by half it stands at 0.5 when the first row lands, so that
    // row's 6 s are cut to 3.
    target->addEffectSkill(target, EFFECT_DEBUFF_GUARD, 9.0f, 1.0, false);
    target->applySkillEffect(caster, 1, EFFECT_ADD_ON_DEBUFF, 1.0f, 4.0f, false, platform::Vec2(0, 0));

    const std::vector<EffectSkill*> debuffs = target->findEffectDebuffSkill();
    ASSERT_EQ(debuffs.size(), 1u);
    EXPECT_EQ(debuffs[0]->effect, EFFECT_ATTACK_DOWN);
    // The node names the target itself as its caster, which is how the second row finds it and
    // renews it instead of adding another.
    EXPECT_EQ(debuffs[0]->caster.get(), target);
    EXPECT_FALSE(debuffs[0]->forced);
    // Added for 3 s past a guard of 0.5, then renewed to the row's 6 s.
    EXPECT_FLOAT_EQ(debuffs[0]->time, 6.0f);
    // Renewing changes the time left but not the total, which stays at the 3 s of the first
    // landing.
    EXPECT_FLOAT_EQ(debuffs[0]->totalTime, 3.0f);
    // The row's value and its added value are summed: 0.1 + 0.05 = 0.15.
    EXPECT_FLOAT_EQ(debuffs[0]->value, 0.15f);
    ASSERT_EQ(target->findEffectSkill(EFFECT_DEBUFF_GUARD).size(), 1u);
    // 0.25 is what two halvings leave of the guard: 1.0, then 0.5, then 0.25.
    EXPECT_FLOAT_EQ(target->findEffectSkill(EFFECT_DEBUFF_GUARD)[0].value, 0.25f);
}

// The guard hero shields its team mate but not itself: the same debuff is refused by the target
// and lands on the guard. The protection needs a guard that can act, so once it is set to
// STATE_DIE the target takes the debuff.
TEST_F(CharacterSkillEffectsTest, AnActingHero142WithItsGuardShieldsItsTeamFromSkillDebuffs) {
    FixedFighter* guard = fighter(true, {160, 100}, 142);
    guard->addEffectSkill(guard, EFFECT_ALLY_DEBUFF_GUARD, 5.0f, 1.0, true);
    const platform::Vec2 here(0, 0);
    target->applySkillEffect(caster, 1, EFFECT_ATTACK_DOWN, 0.2f, 4.0f, false, here);
    guard->applySkillEffect(caster, 1, EFFECT_ATTACK_DOWN, 0.2f, 4.0f, false, here);
    EXPECT_FALSE(target->isEffectSkill(EFFECT_ATTACK_DOWN));
    EXPECT_TRUE(guard->isEffectSkill(EFFECT_ATTACK_DOWN));
    guard->setState(CharacterNode::STATE_DIE);
    target->applySkillEffect(caster, 1, EFFECT_ATTACK_DOWN, 0.2f, 4.0f, false, here);
    EXPECT_TRUE(target->isEffectSkill(EFFECT_ATTACK_DOWN));
}

TEST_F(CharacterSkillEffectsTest, AnEnforcedBigHitGuardShrinksWithTheSkillLevel) {
    struct Case {
        float value;
        float add;
        double expected;
    };
    FixedFighter* ally = fighter(false, {120, 100}, 8);
    // An added value of 0.1 leaves the guard at 0.8, and one of 0.9 brings it to 1.0.
    for (const Case& c : {Case{0.8f, 0.1f, 0.8}, Case{0.8f, 0.9f, 1.0}}) {
        SCOPED_TRACE(c.add);
        // Clearing first means that the single guard node read below comes from this pass.
        ally->clearEffectSkill();
        InfoEnforceSkill enforce;
        enforce.setEffectIdx(EFFECT_BIG_HIT_GUARD);
        enforce.setEffectTime(5.0f);
        enforce.setEffectValue(c.value);
        enforce.setEffectAddValue(c.add);
        ally->applyEnforceSkillEffect(caster, 1, &enforce, platform::Vec2(0, 0), false);
        ASSERT_EQ(ally->findEffectSkill(EFFECT_BIG_HIT_GUARD).size(), 1u);
        // The inputs are floats and the expected value is a double, and 0.8f is not exactly 0.8,
        // so the check allows a small tolerance.
        EXPECT_NEAR(ally->findEffectSkill(EFFECT_BIG_HIT_GUARD)[0].value, c.expected, 1e-6);
    }
}

}  // namespace
