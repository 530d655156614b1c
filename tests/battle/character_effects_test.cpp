#include <gtest/gtest.h>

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

namespace {

class CharacterEffectsTest : public BattleFieldTest {
protected:
    void SetUp() override {
        BattleFieldTest::SetUp();
        caster = fighter(true, {100, 100});
        holder = fighter(false, {150, 100});
    }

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

    bool skeletonPaused() const {
        return platform::Director::getInstance()->getScheduler()->isTargetPaused(holder->spine);
    }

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
    holder->addEffectSkill(caster, EFFECT_BLEEDING, 6.0f, 10, false);
    EXPECT_EQ(holder->findEffectSkill(EFFECT_WOUND).size(), 1u);
    EXPECT_FLOAT_EQ(timeOf(holder->findEffectDebuffSkill(caster, EFFECT_WOUND)), 6.0f);
}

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

TEST_F(CharacterEffectsTest, SupportersAndActorsOutOfPlayTakeNothingButTheDeathMark) {
    holder->supporter = true;
    EXPECT_EQ(holder->addEffectSkill(caster, EFFECT_ATTACK_UP, 5.0f, 0.1, false), nullptr);
    holder->supporter = false;
    holder->setState(CharacterNode::STATE_DIE);
    EXPECT_EQ(holder->addEffectSkill(caster, EFFECT_ATTACK_UP, 5.0f, 0.1, false), nullptr);
    EXPECT_NE(holder->addEffectSkill(holder, EFFECT_MARK_DEATH, 0.0f, 0, false), nullptr);
}

}  // namespace

namespace {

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
        CharacterEffectsTest::TearDown();
        fourth->release();
        static_cast<platform::Ref*>(record)->release();
    }

    InfoSkill* fourth = nullptr;
    SkilledMonster* record = nullptr;
    FixedFighter* spreader = nullptr;
};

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
    spreader->applyEffectSkills(1.5f);
    EXPECT_EQ(spreader->findEffectSkill(EFFECT_ALL_ATTACK_UP).size(), 1u);
    EXPECT_FLOAT_EQ(timeOf(spreader->findEffectBuffSkill(spreader, EFFECT_ALL_ATTACK_UP)), 4.5f);
    EXPECT_EQ(caster->findEffectSkill(EFFECT_ALL_ATTACK_UP).size(), 2u);
}

}  // namespace
