/*
 * Puts timed effects on an actor and checks which are taken or refused, how long they last, what
 * they do each second and what their end sets off. addEffectSkill returns the new node, or null
 * when the effect is refused. Time moves only when a test calls applyEffectSkills, so frames and
 * ticks can be counted exactly. A caster on the player's side and a holder on the enemy side, both
 * with 1000 HP, serve the tests, and a derived fixture adds a third fighter with index 155.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "battle/character.h"
#include "battle/effect_skill.h"
#include "battle_field.h"
#include "data/game_manager.h"
#include "fixed_fighter.h"
#include "data/skills/info_skill.h"
#include "platform/runtime/director.h"
#include "platform/runtime/scheduler.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/language.h"

namespace {

class CharacterEffectsTest : public BattleFieldTest {
protected:
    void SetUp() override {
        BattleFieldTest::SetUp();
        caster = fighter(true, {100, 100});
        holder = fighter(false, {150, 100});
    }

    // The setting outlives the fixture, and a value left above 0 would make bleeding bring wounds
    // in later tests.
    void TearDown() override {
        GameManager::SetSettingValue(E_SETTING::BLEEDING_INCREMENT, 0.0f);
        BattleFieldTest::TearDown();
    }

    FixedFighter* fighter(bool mine, const platform::Vec2& at) {
        auto* made = FixedFighter::make(mine ? static_cast<InfoCharacter*>(hero(101)) : monster(7), mine,
                                        CharacterNode::PLACE_FIELD);
        place(made, mine, at);
        made->setMaxHp(1000);
        return made;
    }

    // Asks the scheduler itself, so the tests see whether the skeleton's updates really stand
    // still and not just whether an effect is listed.
    bool skeletonPaused() const {
        return platform::Director::getInstance()->getScheduler()->isTargetPaused(holder->spine);
    }

    // Gives -1 for a refused effect, so a table can hold refusals and remaining times in one
    // column.
    static float timeOf(const EffectSkill* node) { return node != nullptr ? node->time : -1.0f; }

    FixedFighter* caster = nullptr;
    FixedFighter* holder = nullptr;
};

TEST_F(CharacterEffectsTest, DebuffsLastLessByTheHoldersResistance) {
    struct Case {
        const char* name;
        int holderClass;
        double resistance;
        bool force;
        float time;  // -1 when refused
    };
    // The time is scaled by what the resistance leaves: 10 * (1 - 0.3) = 7. Class 5 adds 0.5,
    // which gives 10 * (1 - 0.8) = 2. At full resistance nothing is left and the effect is
    // refused, unless it is forced.
    const std::vector<Case> cases = {
        {"resistance 0.3", 2, 0.3, false, 7.0f},
        {"a healer adds 0.5", 5, 0.3, false, 2.0f},
        {"full resistance refuses", 2, 1.0, false, -1.0f},
        {"forced ignores it", 2, 1.0, true, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holder->clearEffectSkill();
        holder->getInfo()->setClassType(c.holderClass);
        holder->abilities[30] = c.resistance;
        EXPECT_NEAR(timeOf(holder->addEffectSkill(caster, EFFECT_ATTACK_DOWN, 10.0f, 0.2, c.force)), c.time, 0.001f);
    }
    // Buffs take no resistance.
    EXPECT_FLOAT_EQ(timeOf(holder->addEffectSkill(caster, EFFECT_ATTACK_UP, 10.0f, 0.2, false)), 10.0f);
}

// Each refused debuff costs a guard 0.25. The first wound uses up the guard with 2 s left,
// although it was added second; the next one lowers the 5 s guard from 1.0 to 0.75.
TEST_F(CharacterEffectsTest, GuardsSpendTheirChargesShortestFirst) {
    holder->addEffectSkill(holder, EFFECT_DEBUFF_GUARD, 5.0f, 1.0, false);
    holder->addEffectSkill(holder, EFFECT_DEBUFF_GUARD, 2.0f, 0.25, false);
    EXPECT_EQ(holder->addEffectSkill(caster, EFFECT_WOUND, 3.0f, 0.1, false), nullptr);
    ASSERT_EQ(holder->findEffectBuffSkill().size(), 1u);
    EXPECT_FLOAT_EQ(holder->findEffectBuffSkill()[0]->time, 5.0f);

    EXPECT_EQ(holder->addEffectSkill(caster, EFFECT_WOUND, 3.0f, 0.1, false), nullptr);
    ASSERT_EQ(holder->findEffectBuffSkill().size(), 1u);
    EXPECT_DOUBLE_EQ(holder->findEffectBuffSkill()[0]->value, 0.75);
    EXPECT_FALSE(holder->isDebuff());
}

// Elapsed time counts up to the full 9 s, so 12 and 9 tie and the later skill loses its progress.
// The last case, with three equal times, goes to skill 3 for the same reason.
TEST_F(CharacterEffectsTest, AStunClearsTheMostAdvancedCoolTimeTiesGoingToTheLastSkill) {
    struct Case {
        const char* name;
        std::array<float, 3> elapsed;  // of 9 s each
        int reset;
    };
    const std::vector<Case> cases = {
        {"half, full, full", {4.5f, 9.0f, 9.0f}, 3},
        {"full, half, low", {9.0f, 4.5f, 1.0f}, 1},
        {"beyond full counts as full", {4.5f, 12.0f, 9.0f}, 3},
        {"all equal", {2.0f, 2.0f, 2.0f}, 3},
    };
    // Rates of 1 keep the full cool times at the 9 s that the table is built on.
    holder->coolTimeRate = 1.0f;
    holder->supporterCoolTimeRate = 1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holder->clearEffectSkill();
        holder->skillCoolTime = c.elapsed;
        ASSERT_NE(holder->addEffectSkill(caster, EFFECT_STUN, 1.0f, 0, false), nullptr);
        for (int skill = 1; skill <= 3; ++skill)
            EXPECT_FLOAT_EQ(holder->skillCoolTime[skill - 1], skill == c.reset ? 0.0f : c.elapsed[skill - 1]);
    }
}

// Ten frames of 0.5 s outlast the 3 s poison, which ticks three times. Each tick takes a tenth of
// the HP left: 100 of 1000, 90 of 900, 81 of 810, and the caster is credited with the sum of 271.
TEST_F(CharacterEffectsTest, APoisonTicksOncePerWholeSecondOnTheHPLeft) {
    holder->addEffectSkill(caster, EFFECT_POISON, 3.0f, 0.1, false);
    std::vector<std::int64_t> seen;
    for (int frame = 0; frame < 10; ++frame) {
        const std::int64_t before = holder->currentHP;
        holder->applyEffectSkills(0.5f);
        if (holder->currentHP != before) seen.push_back(before - holder->currentHP);
    }
    EXPECT_EQ(seen, (std::vector<std::int64_t>{100, 90, 81}));
    EXPECT_FALSE(holder->isEffectSkill(EFFECT_POISON));
    EXPECT_DOUBLE_EQ(caster->sendDamage, 271);
}

TEST_F(CharacterEffectsTest, BleedingBringsAWoundOnlyWhenTheSettingGivesOne) {
    holder->addEffectSkill(caster, EFFECT_BLEEDING, 4.0f, 10, false);
    EXPECT_FALSE(holder->isEffectSkill(EFFECT_WOUND));
    GameManager::SetSettingValue(E_SETTING::BLEEDING_INCREMENT, 0.5f);
    holder->addEffectSkill(caster, EFFECT_BLEEDING, 4.0f, 10, false);
    ASSERT_EQ(holder->findEffectSkill(EFFECT_WOUND).size(), 1u);
    // A second bleeding from the same caster renews the wound it brought before: there is still
    // one, now with 6 s, instead of two side by side.
    holder->addEffectSkill(caster, EFFECT_BLEEDING, 6.0f, 10, false);
    EXPECT_EQ(holder->findEffectSkill(EFFECT_WOUND).size(), 1u);
    EXPECT_FLOAT_EQ(timeOf(holder->findEffectDebuffSkill(caster, EFFECT_WOUND)), 6.0f);
}

// The forced attack down survives the cleanse and the plain magic down does not. Bleeding stays
// too, although it was not forced. The forced buff withstands both dispels and goes when it is
// cleared by its kind and caster.
TEST_F(CharacterEffectsTest, CleansesAndDispelsLeaveForcedEffects) {
    holder->addEffectSkill(caster, EFFECT_ATTACK_DOWN, 5.0f, 0.1, true);
    holder->addEffectSkill(caster, EFFECT_MAGIC_DOWN, 5.0f, 0.1, false);
    holder->addEffectSkill(caster, EFFECT_BLEEDING, 5.0f, 10, false);
    holder->clearEffectSkillDebuff(0);
    EXPECT_TRUE(holder->isEffectSkill(EFFECT_ATTACK_DOWN));
    EXPECT_FALSE(holder->isEffectSkill(EFFECT_MAGIC_DOWN));
    EXPECT_TRUE(holder->isEffectSkill(EFFECT_BLEEDING));
    ASSERT_FALSE(holder->buffTexts.empty());

    holder->addEffectSkill(caster, EFFECT_ATTACK_UP, 5.0f, 0.1, true);
    holder->clearEffectSkillBuff(3);
    EXPECT_TRUE(holder->isEffectSkill(EFFECT_ATTACK_UP));
    holder->clearEffectSkillBuff(-1);
    holder->clearEffectSkill(EFFECT_ATTACK_UP, caster, false);
    EXPECT_FALSE(holder->isEffectSkill(EFFECT_ATTACK_UP));
}

// After 1.5 s the stun of 1 s is over while the freeze has 0.5 s left, so the skeleton must stay
// paused. If the end of either effect resumed it, the second check for a pause would fail.
TEST_F(CharacterEffectsTest, TheSkeletonResumesOnlyWhenStunAndFreezeHaveBothEnded) {
    ASSERT_NE(holder->spine, nullptr);
    holder->addEffectSkill(caster, EFFECT_FROZEN, 2.0f, 0, false);
    holder->addEffectSkill(caster, EFFECT_STUN, 1.0f, 0, false);
    EXPECT_TRUE(skeletonPaused());
    holder->applyEffectSkills(1.5f);
    EXPECT_FALSE(holder->isEffectSkill(EFFECT_STUN));
    EXPECT_TRUE(skeletonPaused());
    holder->applyEffectSkills(1.0f);
    EXPECT_FALSE(holder->isEffectSkill(EFFECT_FROZEN));
    EXPECT_FALSE(skeletonPaused());
}

TEST_F(CharacterEffectsTest, ControlResistancesAndBigActorsRefuseWithTheirTexts) {
    // Known texts let the cases tell a resisted effect from an immune actor by what is shown, with
    // the effect's name filled into the first.
    Language::SetTextTable(0, {{"common_200", "Resisted %s"},
                               {"common_840", "Immune"},
                               {"str_activeskill201", "Attack down"},
                               {"str_activeskill206", "Stun"},
                               {"str_activeskill207", "Fetter"},
                               {"str_activeskill208", "Frozen"},
                               {"str_activeskill209", "Silence"}});
    struct Case {
        const char* name;
        E_CHARACTER_EFFECT kind;
        int ability;  // set to 1 (a sure roll)
        int size;
        CharacterNode::PLACE where;
        bool force;
        bool refused;
        const char* text;
    };
    // Each control has its own resistance ability, so 28 does nothing against a stun. Size 4
    // refuses silence in the field but not in the monster park, and it lets attack down through.
    // Forcing an effect passes both kinds of refusal.
    const std::vector<Case> cases = {
        {"stun resisted by 27", EFFECT_STUN, 27, 1, CharacterNode::PLACE_FIELD, false, true, "Resisted Stun"},
        {"frozen resisted by 28", EFFECT_FROZEN, 28, 1, CharacterNode::PLACE_FIELD, false, true, "Resisted Frozen"},
        {"fetter resisted by 29", EFFECT_FETTER, 29, 1, CharacterNode::PLACE_FIELD, false, true, "Resisted Fetter"},
        {"another control's ability does not", EFFECT_STUN, 28, 1, CharacterNode::PLACE_FIELD, false, false, "Stun"},
        {"forced is never resisted", EFFECT_STUN, 27, 1, CharacterNode::PLACE_FIELD, true, false, "Stun"},
        {"a big actor shrugs off silence", EFFECT_SILENCE, 0, 4, CharacterNode::PLACE_FIELD, false, true, "Immune"},
        {"but not in the monster park", EFFECT_SILENCE, 0, 4, CharacterNode::PLACE_MONPARK, false, false, "Silence"},
        {"nor a kind off its list", EFFECT_ATTACK_DOWN, 0, 4, CharacterNode::PLACE_FIELD, false, false, "Attack down"},
        {"nor when forced", EFFECT_FROZEN, 0, 4, CharacterNode::PLACE_FIELD, true, false, "Frozen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holder->clearEffectSkill();
        holder->buffTexts.clear();
        holder->abilities.erase(27);
        holder->abilities.erase(28);
        holder->abilities.erase(29);
        if (c.ability != 0) holder->abilities[c.ability] = 1.0;
        holder->getInfo()->setSize(c.size);
        holder->place = c.where;
        const EffectSkill* node = holder->addEffectSkill(caster, c.kind, 5.0f, 0, c.force);
        EXPECT_EQ(node == nullptr, c.refused);
        EXPECT_EQ(holder->isEffectSkill(c.kind), !c.refused);
        // Taken or refused, an effect shows exactly one text, which is why the list is emptied
        // before each case.
        ASSERT_EQ(holder->buffTexts.size(), 1u);
        EXPECT_EQ(holder->buffTexts[0], c.text);
    }
    holder->getInfo()->setSize(1);
    Language::SetTextTable(0, {});
}

TEST_F(CharacterEffectsTest, RegenerationAndTheGrowingShieldActOncePerWholeSecond) {
    // Starts well below the maximum, so the three heals of 50 fit without being cut.
    holder->currentHP = 500;
    holder->addEffectSkill(caster, EFFECT_REGENERATION, 3.0f, 50, false);
    holder->addEffectSkill(caster, EFFECT_GROWING_SHIELD, 3.0f, 20, false);
    std::vector<std::int64_t> healed;
    std::vector<float> shield;
    for (int frame = 0; frame < 8; ++frame) {
        const std::int64_t before = holder->currentHP;
        holder->applyEffectSkills(0.5f);
        if (holder->currentHP != before) healed.push_back(holder->currentHP - before);
        const auto grown = holder->findEffectSkill(EFFECT_GROWING_SHIELD);
        // Records the shield when its value changes: 20 at first, 40 after one second and 60 after
        // two.
        if (!grown.empty() && (shield.empty() || shield.back() != grown[0].value)) shield.push_back(grown[0].value);
    }
    EXPECT_EQ(healed, (std::vector<std::int64_t>{50, 50, 50}));
    // The last growth falls on the frame that ends it.
    EXPECT_EQ(shield, (std::vector<float>{20.0f, 40.0f, 60.0f}));
    EXPECT_FALSE(holder->isEffectSkill(EFFECT_REGENERATION));
    EXPECT_FALSE(holder->isEffectSkill(EFFECT_GROWING_SHIELD));
}

// The bonus lifts the maximum from 1000 to 1500. Once it ends, 1400 HP are cut to 1000, while 800
// stay 800 because they fit under the old maximum.
TEST_F(CharacterEffectsTest, EndingAMaxHpBonusTakesBackOnlyTheHpAboveTheMax) {
    for (const std::int64_t hp : {std::int64_t{1400}, std::int64_t{800}}) {
        SCOPED_TRACE(hp);
        EffectSkill* bonus = holder->addEffectSkill(caster, EFFECT_MAX_HP_UP, 5.0f, 500, true);
        ASSERT_NE(bonus, nullptr);
        ASSERT_EQ(holder->getMaxHP(), 1500);
        holder->currentHP = hp;
        // With false the current HP must stay as it is, even at 1400. The same pointer is passed
        // again below, so the node has to outlive this call.
        holder->clearEffectSkill(bonus, false);
        EXPECT_EQ(holder->currentHP, hp);
        holder->clearEffectSkill(bonus, true);
        EXPECT_EQ(holder->getMaxHP(), 1000);
        EXPECT_EQ(holder->currentHP, std::min<std::int64_t>(hp, 1000));
    }
}

TEST_F(CharacterEffectsTest, SupportersAndActorsOutOfPlayTakeNothingButTheDeathMark) {
    holder->supporter = true;
    EXPECT_EQ(holder->addEffectSkill(caster, EFFECT_ATTACK_UP, 5.0f, 0.1, false), nullptr);
    holder->supporter = false;
    holder->setState(CharacterNode::STATE_DIE);
    EXPECT_EQ(holder->addEffectSkill(caster, EFFECT_ATTACK_UP, 5.0f, 0.1, false), nullptr);
    // The death mark is taken in the very state that refuses the buff above, and with a time of 0.
    EXPECT_NE(holder->addEffectSkill(holder, EFFECT_MARK_DEATH, 0.0f, 0, false), nullptr);
}

}  // namespace

namespace {

// Adds a fighter with index 155 on the caster's side, whose fourth skill supplies the 3 s that a
// spread buff lasts.
class Hero155SpreadTest : public CharacterEffectsTest {
protected:
    void SetUp() override {
        CharacterEffectsTest::SetUp();
        fourth = new InfoSkill;
        fourth->setEffectTime(1, 3.0f);
        record = SkilledMonster::withSkill(155, nullptr);
        record->setInfoSkill(4, fourth);
        spreader = FixedFighter::make(record, true, CharacterNode::PLACE_FIELD);
        place(spreader, true, {120, 100});
        spreader->setMaxHp(1000);
    }

    void TearDown() override {
        // The base fixture is torn down first, so the skill and the record are let go only after
        // the battle that used them.
        CharacterEffectsTest::TearDown();
        fourth->release();
        static_cast<platform::Ref*>(record)->release();
    }

    InfoSkill* fourth = nullptr;
    SkilledMonster* record = nullptr;
    FixedFighter* spreader = nullptr;
};

// The first attack buff ends without the switch and leaves the caster nothing. With the switch on,
// its end gives the team an all attack up of the same 0.3, in the same call that ended it.
TEST_F(Hero155SpreadTest, AnEndedAttackBuffSpreadsToTheTeamWhileTheSwitchIsOn) {
    spreader->addEffectSkill(spreader, EFFECT_HERO155_ATTACK, 1.0f, 0.3, false);
    spreader->applyEffectSkills(1.5f);
    EXPECT_TRUE(caster->findEffectSkill(EFFECT_ALL_ATTACK_UP).empty());

    spreader->addEffectSkill(spreader, EFFECT_HERO155_SPREAD_A, 9.0f, 0, false);
    spreader->addEffectSkill(spreader, EFFECT_HERO155_ATTACK, 1.0f, 0.3, false);
    spreader->applyEffectSkills(1.5f);
    ASSERT_EQ(caster->findEffectSkill(EFFECT_ALL_ATTACK_UP).size(), 1u);
    EXPECT_FLOAT_EQ(caster->findEffectSkill(EFFECT_ALL_ATTACK_UP)[0].value, 0.3f);
    EXPECT_FLOAT_EQ(timeOf(spreader->findEffectBuffSkill(spreader, EFFECT_ALL_ATTACK_UP)), 3.0f);

    // Its own spread lasts longer; the others get one more.
    spreader->addEffectSkill(spreader, EFFECT_HERO155_ATTACK, 1.0f, 0.3, false);
    // The spreader's own buff has 1.5 s left of its 3 and gains 3 more, which makes 4.5 in a
    // single node. The caster's effects were never advanced, and it holds two separate nodes.
    spreader->applyEffectSkills(1.5f);
    EXPECT_EQ(spreader->findEffectSkill(EFFECT_ALL_ATTACK_UP).size(), 1u);
    EXPECT_FLOAT_EQ(timeOf(spreader->findEffectBuffSkill(spreader, EFFECT_ALL_ATTACK_UP)), 4.5f);
    EXPECT_EQ(caster->findEffectSkill(EFFECT_ALL_ATTACK_UP).size(), 2u);
}

}  // namespace
