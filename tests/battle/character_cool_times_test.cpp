#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/character.h"
#include "battle_field.h"
#include "data/characters/info_pet.h"
#include "data/game_manager.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/info_skill.h"
#include "fixed_fighter.h"
#include "platform/core/random.h"
#include "state/user_info.h"
#include "support/frame_stepper.h"

namespace {

using CoolEffects = std::vector<std::pair<E_CHARACTER_EFFECT, double>>;

// A record whose skills the test gives it.
template <class Base>
class ShapedRecord : public Base {
public:
    using InfoCharacter::setInfoSkill;
};

class CharacterCoolTimesTest : public BattleFieldTest {
protected:
    void SetUp() override {
        BattleFieldTest::SetUp();
        actor = FixedFighter::make(hero(101), true, CharacterNode::PLACE_FIELD);
        place(actor, true, {500, 500});
        // Without skill records every skill counts 9 s.
        actor->coolTimeRate = 1.0f;
        actor->supporterCoolTimeRate = 1.0f;
    }

    void TearDown() override {
        GameManager::SetSettingValue(E_SETTING::FETTER_INCREMENT, 0.0f);
        for (InfoCharacterRandomSkill* row : rows) row->release();
        BattleFieldTest::TearDown();
        for (InfoCharacter* record : shaped) static_cast<platform::Ref*>(record)->release();
        for (InfoSkill* skill : skillRows) skill->release();
    }

    std::vector<InfoCharacterRandomSkill*> table(int count, int pick) {
        std::vector<InfoCharacterRandomSkill*> made;
        for (int n = 0; n < count; ++n) {
            auto* row = new InfoCharacterRandomSkill;
            row->setIdx(7);
            row->setNum(pick);
            row->setEffect(11 + n);
            rows.push_back(row);
            made.push_back(row);
        }
        return made;
    }

    static std::vector<InfoCharacterRandomSkill*> picked(std::uint32_t seed, const std::vector<InfoCharacterRandomSkill*>& from,
                                                        const std::vector<int>& excluded) {
        platform::Random::seedEngine(seed);
        const platform::RefVector<InfoCharacterRandomSkill> result = Character::pickAddOnSkills(from, excluded);
        return {result.begin(), result.end()};
    }

    // A started actor of my side whose record has the given skills (slot, target skill), each of
    // 10 s and range 200 at level 1, all ready; its vision reaches the whole field.
    Character* shapedActor(E_CHARACTER_TYPE type, int idx, int classType, const std::vector<std::pair<int, bool>>& slots,
                           const platform::Vec2& at) {
        InfoCharacter* record = nullptr;
        if (type == E_CHARACTER_TYPE::PET) {
            auto* pet = new ShapedRecord<InfoPet>;
            // Skill 1 follows the evolution; 2 and 3 are levelled.
            pet->setEvolution(1);
            pet->setPetSkillLevel(2, 1);
            pet->setPetSkillLevel(3, 1);
            for (const auto& [slot, targeted] : slots) pet->setInfoSkill(slot, skillRow(slot, targeted));
            record = pet;
        } else {
            auto* unit = new ShapedRecord<InfoUnit>;
            // Evolution 3 reaches level 1 of skills 1 to 3.
            unit->setEvolution(3);
            for (const auto& [slot, targeted] : slots) unit->setInfoSkill(slot, skillRow(slot, targeted));
            record = unit;
        }
        record->setType(type);
        record->setIdx(idx);
        record->setRid(1);
        record->setClassType(classType);
        record->setAttackRange(200.0f);
        record->setAttackSpeed(1.0f);
        record->setManualVision(2000);
        shaped.push_back(record);
        Character* made = place(Character::create(record, true, CharacterNode::PLACE_FIELD, false), true, at);
        made->coolTimeRate = 1.0f;
        made->resetSkillCooltime(1.0f);
        return made;
    }

    InfoSkill* skillRow(int slot, bool targeted) {
        auto* skill = new InfoSkill;
        skill->setNum(slot);
        skill->setCoolTime(10.0f);
        skill->setTargetSkill(targeted);
        skill->setTargetRange(200);
        skill->setAttackRange(200.0f);
        skillRows.push_back(skill);
        return skill;
    }

    FixedFighter* actor = nullptr;
    std::vector<InfoCharacterRandomSkill*> rows;
    std::vector<InfoCharacter*> shaped;
    std::vector<InfoSkill*> skillRows;
};

TEST_F(CharacterCoolTimesTest, TheStepSlowsUnderFetterAndCoolDownDownAndSpeedsUnderSpeedUps) {
    struct Case {
        const char* name;
        float fetterSetting;
        CoolEffects effects;
        float rate;  // of dt
    };
    const std::vector<Case> cases = {
        {"plain", 0.0f, {}, 1.0f},
        {"fetter and one cool-down-down", 1.0f, {{EFFECT_FETTER, 0}, {EFFECT_COOLTIME_DOWN, 0.5}}, 1.0f / 3.0f},
        {"fetter without its setting", 0.0f, {{EFFECT_FETTER, 0}}, 1.0f},
        {"two speed-ups", 0.0f, {{EFFECT_COOLTIME_SPEED_UP, 0.5}, {EFFECT_COOLTIME_SPEED_UP, 0.5}}, 2.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::SetSettingValue(E_SETTING::FETTER_INCREMENT, c.fetterSetting);
        actor->clearEffectSkill();
        for (const auto& [kind, value] : c.effects) actor->addEffectSkill(actor, kind, 5.0f, value, true);
        actor->resetSkillCooltime(0.0f);
        actor->calculateCoolTime(0.3f);
        for (int skill = 1; skill <= 3; ++skill) EXPECT_NEAR(actor->getSkillCooltimeCurrent(skill), 0.3f * c.rate, 1e-5f);
    }
}

TEST_F(CharacterCoolTimesTest, TheLastStepMayPassTheCapAndThenItStops) {
    actor->setSkillCoolTime(1, 8.99f);
    actor->calculateCoolTime(0.5f);
    EXPECT_FLOAT_EQ(actor->getSkillCooltimeCurrent(1), 9.49f);
    actor->calculateCoolTime(0.5f);
    EXPECT_FLOAT_EQ(actor->getSkillCooltimeCurrent(1), 9.49f);
    // A supporter's rate lengthens the full time but not the cap.
    actor->supporterCoolTimeRate = 2.0f;
    EXPECT_FLOAT_EQ(actor->getSkillCooltime(1), 18.0f);
    EXPECT_FLOAT_EQ(actor->getSCTime(1), 9.0f);
    actor->supporterSkillSlot = 1;
    EXPECT_FLOAT_EQ(actor->getRestSkillCoolTime(1), 18.0f - 9.49f);
    actor->resetSkillCooltime(1.0f);
    EXPECT_FLOAT_EQ(actor->getSkillCooltimeCurrent(3), 18.0f);
}

TEST_F(CharacterCoolTimesTest, AddOnPicksSkipExcludedKindsAndNeverReachTheRowCount) {
    const std::vector<InfoCharacterRandomSkill*> three = table(3, 2);
    const std::vector<InfoCharacterRandomSkill*> free = picked(11, three, {});
    ASSERT_EQ(free.size(), 2u);
    EXPECT_NE(free[0], free[1]);
    // Excluding the first shuffled row's kind leaves nothing; the second's leaves the first.
    EXPECT_TRUE(picked(11, three, {free[0]->getEffect()}).empty());
    EXPECT_EQ(picked(11, three, {free[1]->getEffect()}), std::vector<InfoCharacterRandomSkill*>{free[0]});
    EXPECT_TRUE(picked(11, table(3, 3), {}).empty());
    EXPECT_TRUE(picked(11, {}, {}).empty());
}

TEST_F(CharacterCoolTimesTest, ControlEffectsKeepAReadySkillUnusableAndAMissingSkillIsNeverUsable) {
    // Skills 1 and 2 of 10 s at level 1; slot 3 is empty.
    Character* caster = shapedActor(E_CHARACTER_TYPE::HERO, 101, 1, {{1, false}, {2, false}}, {500, 700});
    struct Case {
        const char* name;
        E_CHARACTER_EFFECT effect;  // EFFECT_NONE: no control effect
        bool usable;
    };
    const Case cases[] = {
        {"nothing", EFFECT_NONE, true},      {"stun", EFFECT_STUN, false},
        {"frozen", EFFECT_FROZEN, false},    {"confusion", EFFECT_CONFUSION, false},
        {"silence", EFFECT_SILENCE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        caster->clearEffectSkill();
        if (c.effect != EFFECT_NONE) caster->addEffectSkill(caster, c.effect, 5.0f, 0, true);
        caster->resetSkillCooltime(1.0f);
        EXPECT_EQ(caster->isSkillEnable(1), c.usable);
        EXPECT_EQ(caster->isSkillEnable(2), c.usable);
        EXPECT_FALSE(caster->isSkillEnable(3));
    }
    caster->clearEffectSkill();
    // Ready exactly at the full 10 s.
    caster->setSkillCoolTime(1, 9.99f);
    EXPECT_FALSE(caster->isSkillEnable(1));
    caster->setSkillCoolTime(1, 10.0f);
    EXPECT_TRUE(caster->isSkillEnable(1));
    EXPECT_TRUE(caster->isTargetSkillEnable(1, false));
    EXPECT_FALSE(caster->isTargetSkillEnable(3, false));
}

TEST_F(CharacterCoolTimesTest, TheEnforcedPassiveNeedsTheEnforcedState) {
    EXPECT_FALSE(actor->isEnforcePassiveEnable());
    actor->enforceSkillCount = 2;
    actor->resetEnforceSkillCount();
    EXPECT_EQ(actor->enforceSkillCount, 2);
    actor->enforceSkill = true;
    actor->resetEnforceSkillCount();
    EXPECT_EQ(actor->enforceSkillCount, 0);
    EXPECT_FALSE(actor->enforceSkill);
}

}  // namespace
