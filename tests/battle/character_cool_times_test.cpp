/*
 * Checks how fast skills recharge, when a charged skill may be used, and which skill pets,
 * healers, hero 133 and supporters really cast. Most tests are tables: a row sets effects,
 * settings or team state, runs a step, a frame or a tap, and compares the cool-time count or the
 * number of uses. The fixture gives one placed fighter with 9 s skills and builders for fighters
 * with chosen skills. Cool-time counts run upwards from 0, so a skill is ready when its count
 * reaches the full time.
 */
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
        // With both rates at 1 the full time stays at 9 s. A later test raises this one to 2 and
        // gets 18 s.
        actor->supporterCoolTimeRate = 1.0f;
    }

    void TearDown() override {
        // The setting and the objects made by the tests outlive a single test unless they are
        // given back here. Fighters are created from the records and the records hand out the
        // skills, so the base class tears down first, then the records are released, and the
        // skills last.
        GameManager::SetSettingValue(E_SETTING::FETTER_INCREMENT, 0.0f);
        for (InfoCharacterRandomSkill* row : rows) row->release();
        BattleFieldTest::TearDown();
        for (InfoCharacter* record : shaped) static_cast<platform::Ref*>(record)->release();
        for (InfoSkill* skill : skillRows) skill->release();
    }

    // Makes rows that share one idx and one pick count but have different effects: 11, 12 and 13
    // for a count of 3. Excluding one effect therefore excludes exactly one row. The fixture's
    // list keeps the reference to each row until TearDown, so callers must not release them.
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
        // Seeding before every pick makes calls with the same seed and the same rows shuffle
        // alike, so their results can be compared row by row.
        platform::Random::seedEngine(seed);
        const platform::RefVector<InfoCharacterRandomSkill> result = Character::pickAddOnSkills(from, excluded);
        // The result leaves as plain pointers and holds no reference of its own; the rows stay
        // alive through the fixture's list.
        return {result.begin(), result.end()};
    }

    // A started actor of my side whose record has the given skills (slot, target skill), each of
    // 10 s and range 200 at level 1, all ready; its vision reaches the whole field.
    Character* shapedActor(E_CHARACTER_TYPE type, int idx, int classType, const std::vector<std::pair<int, bool>>& slots,
                           const platform::Vec2& at, CharacterNode::PLACE where = CharacterNode::PLACE_FIELD) {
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
        // Keeps the test's reference to the record for TearDown, since the same record must last
        // as long as the fighter made from it.
        shaped.push_back(record);
        Character* made = place(Character::create(record, true, where, false), true, at);
        // The rate comes before the refill, which is measured against the full time.
        // resetSkillCooltime takes a share of that time: 1 fills a 10 s skill to 10, while the 0
        // used in the step tests empties it.
        made->coolTimeRate = 1.0f;
        made->resetSkillCooltime(1.0f);
        return made;
    }

    // Only the slot and the target flag vary. The range of 200 equals the fighter's own attack
    // range in shapedActor, so a fighter that has to walk into reach stops 200 short of its enemy.
    // The skill is released in TearDown, not by the caller.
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
    // Slow-downs divide the step and speed-ups multiply it, one after another. A fetter at setting
    // 1 gives 1/2 and a cool-down-down of 0.5 gives 1/1.5, together 1/3. Two speed-ups of 0.5 give
    // 1.5 × 1.5 = 2.25, not 2.
    const std::vector<Case> cases = {
        {"plain", 0.0f, {}, 1.0f},
        {"fetter and one cool-down-down", 1.0f, {{EFFECT_FETTER, 0}, {EFFECT_COOLTIME_DOWN, 0.5}}, 1.0f / 3.0f},
        {"fetter without its setting", 0.0f, {{EFFECT_FETTER, 0}}, 1.0f},
        {"two speed-ups", 0.0f, {{EFFECT_COOLTIME_SPEED_UP, 0.5}, {EFFECT_COOLTIME_SPEED_UP, 0.5}}, 2.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::SetSettingValue(E_SETTING::FETTER_INCREMENT, c.fetterSetting);
        // The same fighter serves all rows, so effects of the row before would otherwise add to
        // this one.
        actor->clearEffectSkill();
        for (const auto& [kind, value] : c.effects) actor->addEffectSkill(actor, kind, 5.0f, value, true);
        // Starting from 0 makes the count after one call equal to the step itself: 0.3 s at a rate
        // of 1/3 must read 0.1.
        actor->resetSkillCooltime(0.0f);
        actor->calculateCoolTime(0.3f);
        for (int skill = 1; skill <= 3; ++skill) EXPECT_NEAR(actor->getSkillCooltimeCurrent(skill), 0.3f * c.rate, 1e-5f);
    }
}

TEST_F(CharacterCoolTimesTest, AnEnemysCoolTimeAuraSlowsTheStepFromItsFourthSkillFirst) {
    // Makes a passive skill told apart by its index and value, and hands it to the fixture's list
    // for release. A record may point at it in several rows.
    const auto passive = [this](int index, float value) {
        auto* skill = new InfoSkill;
        skill->setPassiveIndex(index);
        skill->setValue(value);
        skillRows.push_back(skill);
        return skill;
    };
    InfoSkill* aura = passive(100002, 1.0f);
    InfoSkill* weakAura = passive(100002, 0.5f);
    // Its value is larger than either aura's, yet it must not slow anything: the index decides,
    // not the value.
    InfoSkill* other = passive(100001, 3.0f);
    SkilledMonster* record = SkilledMonster::withSkill(9, nullptr);
    shaped.push_back(record);
    place(FixedFighter::make(record, false, CharacterNode::PLACE_FIELD), false, {700, 500});
    struct Case {
        const char* name;
        InfoSkill* fourth;
        InfoSkill* fifth;
        float fetterSetting;
        float rate;  // of dt
    };
    // An aura of value v divides the step by 1 + v, so 1 gives 1/2 and 0.5 gives 1/1.5. With auras
    // in both slots only the fourth counts: the result is 1/2, not 1/2 × 1/1.5 = 1/3. A fetter
    // does combine with an aura, 1/2 × 1/2 = 1/4.
    const std::vector<Case> cases = {
        {"no aura", other, nullptr, 0.0f, 1.0f},
        {"the fourth skill's aura", aura, weakAura, 0.0f, 0.5f},
        {"the fifth skill's aura", other, weakAura, 0.0f, 1.0f / 1.5f},
        {"an aura on top of a fetter", aura, nullptr, 1.0f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is changed under an enemy that already stands on the field, so the step has
        // to read the aura from the record each time rather than remember it from creation.
        record->setInfoSkill(4, c.fourth);
        record->setInfoSkill(5, c.fifth);
        GameManager::SetSettingValue(E_SETTING::FETTER_INCREMENT, c.fetterSetting);
        actor->clearEffectSkill();
        if (c.fetterSetting > 0.0f) actor->addEffectSkill(actor, EFFECT_FETTER, 5.0f, 0, true);
        actor->resetSkillCooltime(0.0f);
        actor->calculateCoolTime(0.3f);
        EXPECT_NEAR(actor->getSkillCooltimeCurrent(1), 0.3f * c.rate, 1e-5f);
    }
}

TEST_F(CharacterCoolTimesTest, TheLastStepMayPassTheCapAndThenItStops) {
    // The cap is tested before the step is added, not after. At 8.99 the count is still under 9,
    // so the whole 0.5 goes on and it reads 9.49; the next step finds it past 9 and adds nothing.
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
    // A refill goes to the full time and not to the cap, so skill 3 reads 9 × 2 = 18 although
    // counting alone would have stopped it near 9.
    actor->resetSkillCooltime(1.0f);
    EXPECT_FLOAT_EQ(actor->getSkillCooltimeCurrent(3), 18.0f);
}

TEST_F(CharacterCoolTimesTest, AddOnPicksSkipExcludedKindsAndNeverReachTheRowCount) {
    const std::vector<InfoCharacterRandomSkill*> three = table(3, 2);
    // Seed 11 is used again below with the same rows, which makes these two picks the first and
    // second shuffled rows of those calls as well.
    const std::vector<InfoCharacterRandomSkill*> free = picked(11, three, {});
    ASSERT_EQ(free.size(), 2u);
    EXPECT_NE(free[0], free[1]);
    // Excluding the first shuffled row's kind leaves nothing; the second's leaves the first.
    EXPECT_TRUE(picked(11, three, {free[0]->getEffect()}).empty());
    // The pick lost to the exclusion is not made up from the third row, though that row is not
    // excluded.
    EXPECT_EQ(picked(11, three, {free[1]->getEffect()}), std::vector<InfoCharacterRandomSkill*>{free[0]});
    // Asking for as many rows as there are gives no picks at all, not three; with three rows, two
    // can still be asked for, as above.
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
    // The row without an effect shows that the caster can use both skills otherwise, so a refusal
    // in the other rows comes from the effect alone.
    const Case cases[] = {
        {"nothing", EFFECT_NONE, true},      {"stun", EFFECT_STUN, false},
        {"frozen", EFFECT_FROZEN, false},    {"confusion", EFFECT_CONFUSION, false},
        {"silence", EFFECT_SILENCE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        caster->clearEffectSkill();
        if (c.effect != EFFECT_NONE) caster->addEffectSkill(caster, c.effect, 5.0f, 0, true);
        // Filled again for each row, so that a short charge cannot be the reason for a refusal.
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

// Who casts which skill, by the frame's own skill choice (skill 3 down to 1) or by a tap on the
// skill (`Character::skill1`), under the pet, hero 133 and healer rules.
TEST_F(CharacterCoolTimesTest, PetsHero133AndHealersCastOnlyWhatTheirRulesAllow) {
    // FRAME lets the fighter choose during one frame; TAP calls skill1 directly, so the tap rows
    // expect skill 1 or nothing.
    enum Path { FRAME, TAP };
    enum Summon { NO_SUMMON, SUMMON_OUT, SUMMON_DOWN };
    struct Case {
        const char* name;
        E_CHARACTER_TYPE type;
        int idx;
        int classType;
        std::vector<std::pair<int, bool>> skills;  // slot, target skill
        Path path;
        bool leader;
        bool autoBattle;
        bool allyHurt;
        bool teamTarget;  // a team-mate has a target
        Summon summon;
        int cast;  // the skill used, 0 for none
        bool arena = false;
    };
    constexpr auto HERO = E_CHARACTER_TYPE::HERO;
    constexpr auto PET = E_CHARACTER_TYPE::PET;
    // Skills are tried from the highest slot down and one is cast per frame: the healer with
    // skills 1 and 2 ready and an ally hurt casts 2 and leaves 1 unused. Pairs of rows differ in
    // the one condition under test, such as the first summon being out or down, so keep the rest
    // equal when adding a row.
    const std::vector<Case> cases = {
        {"a pet uses only skill 1", PET, 9001, 1, {{1, false}, {2, false}, {3, false}}, FRAME, false, true, false,
         false, NO_SUMMON, 1},
        {"a pet's target skill waits for a team-mate's target", PET, 9001, 1, {{1, true}}, FRAME, false, true, false,
         false, NO_SUMMON, 0},
        {"a pet's target skill goes with a team-mate's target", PET, 9001, 1, {{1, true}}, FRAME, false, true, false,
         true, NO_SUMMON, 1},
        {"hero 133's skill 1 waits while its first summon is out", HERO, 133, 1, {{1, false}}, FRAME, false, true,
         false, false, SUMMON_OUT, 0},
        {"hero 133's skill 1 goes once its first summon is down", HERO, 133, 1, {{1, false}}, FRAME, false, true,
         false, false, SUMMON_DOWN, 1},
        {"hero 133's skill 2 does not wait for its summon", HERO, 133, 1, {{2, false}}, FRAME, false, true, false,
         false, SUMMON_OUT, 2},
        {"another hero's skill 1 does not wait for its summon", HERO, 134, 1, {{1, false}}, FRAME, false, true, false,
         false, SUMMON_OUT, 1},
        {"a healer keeps skills 1 and 2 while nobody is hurt", HERO, 101, 5, {{1, false}, {2, false}}, FRAME, false,
         true, false, false, NO_SUMMON, 0},
        {"a healer heals once an ally is hurt", HERO, 101, 5, {{1, false}, {2, false}}, FRAME, false, true, true, false,
         NO_SUMMON, 2},
        {"a healer's skill 3 goes while nobody is hurt", HERO, 101, 5, {{3, false}}, FRAME, false, true, false, false,
         NO_SUMMON, 3},
        {"hero 133 as a healer uses skill 1 while nobody is hurt", HERO, 133, 5, {{1, false}}, FRAME, false, true,
         false, false, NO_SUMMON, 1},
        {"a tanker uses skill 1 while nobody is hurt", HERO, 101, 1, {{1, false}}, FRAME, false, true, false, false,
         NO_SUMMON, 1},
        {"the healer leader off automatic battle uses what the player taps", HERO, 101, 5, {{1, false}}, TAP, true,
         false, false, false, NO_SUMMON, 1},
        {"the healer leader in automatic battle keeps it while nobody is hurt", HERO, 101, 5, {{1, false}}, TAP, true,
         true, false, false, NO_SUMMON, 0},
        {"a healer in the arena uses what the player taps while nobody is hurt", HERO, 101, 5, {{1, false}}, TAP, false,
         true, false, false, NO_SUMMON, 1, true},
    };
    // The fixture's fighter stays on the team in every row but must not act, or it could disturb
    // the row's enemy or ally.
    actor->pauseCharacter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserInfo::getInstance().setLocalAutoBattle(c.autoBattle);
        Character* ally = place(Character::create(hero(102), true, CharacterNode::PLACE_FIELD, false), true, {300, 500});
        ally->pauseCharacter();
        ally->setMaxHp(1000);
        // Hurt means 400 of 1000 here. The caster and the fixture's fighter get the same maximum
        // below and no damage, so this ally alone decides whether a healer has someone to heal.
        if (c.allyHurt) ally->setCurrentHP(400);
        Character* enemy = place(Character::create(monster(7), false, CharacterNode::PLACE_FIELD, false), false, {900, 900});
        enemy->pauseCharacter();
        enemy->setGroup(3);
        if (c.teamTarget) ally->setTarget(enemy);
        Character* caster = shapedActor(c.type, c.idx, c.classType, c.skills, {300, 300},
                                        c.arena ? CharacterNode::PLACE_ARENA : CharacterNode::PLACE_FIELD);
        caster->setLeader(c.leader);
        for (Character* full : {caster, static_cast<Character*>(actor)}) full->setMaxHp(1000);
        Character* summon = nullptr;
        if (c.summon != NO_SUMMON) {
            summon = Character::create(hero(1001), true, CharacterNode::PLACE_FIELD, false);
            // Idle stands for a summon still out and the die state for one that is down. The order
            // of the list matters, because hero 133's rule looks at its first entry.
            summon->setState(c.summon == SUMMON_OUT ? CharacterNode::STATE_IDLE : CharacterNode::STATE_DIE);
            caster->summons.pushBack(summon);
            if (c.summon == SUMMON_DOWN) {
                // A later summon still out does not count: only the first.
                Character* later = Character::create(hero(1002), true, CharacterNode::PLACE_FIELD, false);
                later->setState(CharacterNode::STATE_IDLE);
                caster->summons.pushBack(later);
            }
        }
        // One frame runs the whole scene, but the ally, the enemy and the fixture's fighter are
        // paused, which leaves the choice to the caster.
        if (c.path == FRAME) support::stepFrames(1);
        else caster->skill1();
        // All three counts are compared, so a wrong skill or a second cast in the same frame fails
        // as well as a missing one.
        for (int skill = 1; skill <= 3; ++skill)
            EXPECT_EQ(caster->getSkillUses(skill), skill == c.cast ? 1 : 0) << "skill " << skill;
        // Off the field and out of the acting states, they count for no later case.
        for (Character* gone : {caster, ally, enemy}) {
            gone->removeCharacter();
            gone->removeFromParent();
        }
    }
    // The flag belongs to the shared UserInfo, not to the fixture, and would carry over into later
    // tests.
    UserInfo::getInstance().setLocalAutoBattle(false);
}

// A supporter's tap, as its entrance hands it on: a healer supporter casts without anyone hurt
// and without walking; any other walks into reach before a target skill.
TEST_F(CharacterCoolTimesTest, SupporterHealersCastAtOnceAndOtherSupportersWalkIntoReachFirst) {
    struct Case {
        const char* name;
        int classType;
        bool targetSkill;
        bool atOnce;     // cast on the tap
        bool afterWalk;  // cast once the walk is over
    };
    // afterWalk is true in every row: a skill cast on the tap must still count one use a second
    // later, so it may not be cast twice.
    const Case cases[] = {
        {"a healer supporter's heal with nobody hurt", 5, false, true, true},
        {"a healer supporter's target skill out of reach", 5, true, true, true},
        {"a tanker supporter's target skill out of reach", 1, true, false, true},
        {"a tanker supporter's skill that needs no target", 1, false, true, true},
    };
    // Supporters look for targets through the leader's eyes.
    actor->setLeader(true);
    actor->getInfo()->setManualVision(2000);
    actor->pauseCharacter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character* enemy = place(Character::create(monster(7), false, CharacterNode::PLACE_FIELD, false), false, {700, 300});
        enemy->pauseCharacter();
        Character* supporter = shapedActor(E_CHARACTER_TYPE::HERO, 101, c.classType, {{1, c.targetSkill}}, {300, 300});
        bool leftUnready = false;
        // Once set, the flag stays set: a later call with ready true cannot hide an earlier one
        // with false.
        supporter->isSupporter(true, [&leftUnready](Character*, bool ready) { leftUnready = leftUnready || !ready; });
        supporter->supporterSkillSlot = 1;
        // The refill follows the switch because becoming a supporter sets supporterCoolTimeRate,
        // and with it the full time that the count has to reach.
        supporter->resetSkillCooltime(1.0f);
        supporter->skill1();
        EXPECT_EQ(supporter->getSkillUses(1), c.atOnce ? 1 : 0);
        support::stepFor(1.0f);
        EXPECT_EQ(supporter->getSkillUses(1), c.afterWalk ? 1 : 0);
        if (!c.atOnce) {
            // The enemy stands at 700 and the skill reaches 200, so the walk from 300 ends at 500.
            EXPECT_NEAR(supporter->getPositionX(), 500.0f, 1.0f);
        }
        EXPECT_FALSE(leftUnready);
        for (Character* gone : {supporter, enemy}) {
            gone->removeCharacter();
            gone->removeFromParent();
        }
    }
}

TEST_F(CharacterCoolTimesTest, TheEnforcedPassiveNeedsTheEnforcedState) {
    EXPECT_FALSE(actor->isEnforcePassiveEnable());
    // Without enforceSkill the reset leaves the count at 2. With it, the same call clears both the
    // count and the flag.
    actor->enforceSkillCount = 2;
    actor->resetEnforceSkillCount();
    EXPECT_EQ(actor->enforceSkillCount, 2);
    actor->enforceSkill = true;
    actor->resetEnforceSkillCount();
    EXPECT_EQ(actor->enforceSkillCount, 0);
    EXPECT_FALSE(actor->enforceSkill);
}

}  // namespace
