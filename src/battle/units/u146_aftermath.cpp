/*
 * Runs a hero whose three skills each fix a target point in their Start step and work from that
 * point afterwards. The stored points let timers strike where the skill was aimed, even if the
 * target has moved or died since. Skills 2 and 3 may each trigger a passive, which strikes half a
 * second later and also gives effects to the allies. Skill 3 and its passive deal their damage in
 * short ticks, each of which looks for enemies anew. Start has to run before Hit and End, or these
 * would use an old or zero point.
 */
#include "battle/units/u146_aftermath.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"

namespace {

constexpr const char* kAftermathPassive4Key = "U146_Aftermath::scheduleSkill2";
constexpr const char* kAftermathSkill3Key = "U146_Aftermath::scheduleSkill3";
constexpr const char* kAftermathPassive5Key = "U146_Aftermath::scheduleSkill3PassiveCheck";
constexpr const char* kAftermathPassive5TickKey = "U146_Aftermath::scheduleSkill3Passive";
constexpr int kAftermathIdx = 146;
constexpr float kAftermathStrikeDelay = 0.5f;
constexpr float kAftermathTickSeconds = 0.2f;
constexpr float kAftermathPassiveTickDelay = 0.1f;

// A passive strike's look: turned down the hero's facing and mirrored with it, not range-scaled.
void aftermathStrikeNode(U146_Aftermath& hero, int n, const platform::Vec2& at, const std::string& animation) {
    ActiveSkill* node = hero.getActiveSkill(n);
    if (node == nullptr) return;
    const bool left = hero.getDirection() == CharacterNode::DIRECTION_LEFT;
    node->setVisible(true);
    node->setPosition(at);
    node->setRotation(left ? 270.0f : 90.0f);
    if (left) node->setScaleX(-node->getScaleX());
    node->setLocalZOrder(2001);
    node->play(animation, false);
}

// Passive effects on every ally of the hero's side but the heroes of its own number.
void aftermathPassiveEffects(U146_Aftermath& hero, int slot) {
    const Character::Team side = Character::teamOf(hero.myTeam);
    for (Character* ally : side) {
        // This leaves out the hero himself along with any other of the same number. An ally
        // without a record cannot be matched and therefore gets the effect.
        if (ally->getInfo() != nullptr && ally->getInfo()->getIdx() == kAftermathIdx) continue;
        skill_steps::effect(hero, slot, ally);
    }
}

// Turns a number of strikes into the repeats that follow the first one: 5 gives 4. A count of 0 is
// raised to 1 and gives 0 repeats; without that floor it would become -1 and wrap to a huge
// unsigned number.
unsigned aftermathRepeats(int count) { return static_cast<unsigned>(skill_steps::atLeastOne(count) - 1); }

}  // namespace

void U146_Aftermath::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    // Zero stands for "no point yet", which the ticks of skill 3 test for.
    skill1Pos = skill2Pos = skill3Pos = platform::Vec2(0.0f, 0.0f);
}

std::vector<std::string> U146_Aftermath::soundFiles() const {
    return soundsOf({"attack", "passive1", "skill1", "skill2", "skill3"});
}

void U146_Aftermath::skill1_Start(int) {
    // The point is taken before the leap moves the hero, and the hit later places its effect
    // there.
    skill1Pos = skill_steps::targetPoint(*this);
    skill_steps::leapBeside(*this, skill1Pos, aniSkill1);
}

void U146_Aftermath::skill1_Hit(int n) {
    // The marker starts from where the hero stands after the leap, while the effect sits 25 above
    // the point he leapt at.
    skill_steps::rectangleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    if (ActiveSkill* node =
            skill_steps::effectNode(*this, n, skill1Pos + platform::Vec2(0.0f, 25.0f), 2001, "skill_1_effect")) {
        node->setRotation(skill_steps::rectangleRotation(*this, n));
        skill_steps::scaleByRange(*this, node);
    }
    const Team enemies = getSkillRangeRectangleInEnemy(n);
    for (Character* enemy : enemies) {
        skill_steps::damage(*this, n, enemy);
        skill_steps::effect(*this, n, enemy);
        enemy->dashHit();
    }
}

void U146_Aftermath::skill1_End(int n) { skill_steps::endWithIdle(*this, n); }

void U146_Aftermath::skill2_Start(int n) {
    skill2Pos = skill_steps::targetPoint(*this);
    skill_steps::circleMarker(*this, n, skill2Pos, SKILLRANGE_ATTACK);
    // The effect already plays during the cast; the damage follows in the Hit step.
    if (ActiveSkill* node = skill_steps::effectNode(*this, n, skill2Pos, 2001, "skill_2_effect")) {
        node->setRotation(skill_steps::rectangleRotation(*this, n));
        skill_steps::scaleByRange(*this, node);
    }
}

void U146_Aftermath::skill2_Hit(int n) {
    skill_steps::areaHit(*this, n, false);
    // The passive is rolled once per hit. Its strike waits 0.5 seconds and reads the stored point
    // only then, so a new Start within that time would move it.
    if (skill_steps::passiveProc(*this, 4))
        scheduleSkillTickOnce([this](float dt) { scheduleSkill2(dt); }, kAftermathStrikeDelay,
                              kAftermathPassive4Key);
    skill_steps::selfEffect(*this, n);
}

void U146_Aftermath::scheduleSkill2(float) {
    aftermathStrikeNode(*this, 2, skill2Pos, "skill_2_passive");
    // The marker is placed before the enemies are looked up, as that lookup is given only the
    // skill number and no point.
    skill_steps::passiveMarker(*this, 2, 4, skill2Pos);
    const Team enemies = getSkillRangeInEnemy(2);
    for (Character* enemy : enemies) skill_steps::passiveHit(*this, 2, 4, enemy);
    aftermathPassiveEffects(*this, 4);
}

void U146_Aftermath::skill3_Start(int) { skill3Pos = skill_steps::targetPoint(*this); }

void U146_Aftermath::skill3_Hit(int n) {
    if (ActiveSkill* node = skill_steps::effectNode(*this, n, skill3Pos, 2001, "skill_3_effect")) {
        node->setRotation(skill_steps::rectangleRotation(*this, n));
        skill_steps::scaleByRange(*this, node);
    }
    skill_steps::circleMarker(*this, n, skill3Pos, SKILLRANGE_ATTACK);
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    // The attack count sets the number of ticks: a count of 5 asks for 4 repeats, so five ticks
    // with 0.8 seconds between the first and the last. A missing skill still gives one tick.
    scheduleSkillTick([this](float dt) { scheduleSkill3(dt); }, kAftermathTickSeconds,
                      aftermathRepeats(skill != nullptr ? skill->getAttackCount() : 0), 0.0f,
                      kAftermathSkill3Key);
    const Team enemies = getSkillRangeInEnemy(n);
    // The effects are given once, to those in range at this moment; the ticks bring damage only,
    // so an enemy who walks in later is hurt but gets no effect from here.
    for (Character* enemy : enemies) skill_steps::effect(*this, n, enemy);
    skill_steps::selfEffect(*this, n);
}

void U146_Aftermath::scheduleSkill3(float) {
    if (skill3Pos == platform::Vec2(0.0f, 0.0f)) return;
    skill_steps::areaHit(*this, 3, false);
}

// The passive runs as a chain of two timers: this one waits 0.5 seconds for the strike's look and
// the allies' effects, and the strike then starts the damage ticks under a key of their own.
void U146_Aftermath::skill3_End(int) {
    if (skill_steps::passiveProc(*this, 5))
        scheduleSkillTickOnce([this](float dt) { scheduleSkill3PassiveCheck(dt); }, kAftermathStrikeDelay,
                              kAftermathPassive5Key);
}

void U146_Aftermath::scheduleSkill3PassiveCheck(float) {
    aftermathStrikeNode(*this, 3, skill3Pos, "skill_3_passive");
    skill_steps::passiveMarker(*this, 3, 5, skill3Pos);
    aftermathPassiveEffects(*this, 5);
    // With a passive count of 3 this asks for 2 repeats after the first tick. The 0.1 second delay
    // lets the strike show before it hurts.
    scheduleSkillTick([this](float dt) { scheduleSkill3Passive(dt); }, kAftermathTickSeconds,
                      aftermathRepeats(skill_steps::passiveCount(*this, 5)), kAftermathPassiveTickDelay,
                      kAftermathPassive5TickKey);
}

void U146_Aftermath::scheduleSkill3Passive(float) {
    // Looked up on each tick, so enemies who leave the area escape the remaining strikes.
    const Team enemies = getSkillRangeInEnemy(3);
    for (Character* enemy : enemies) skill_steps::passiveHit(*this, 3, 5, enemy);
}
