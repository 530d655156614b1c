/*
 * Runs a caster whose second and third skills strike a point fixed when the cast begins, even when
 * a passive strikes again later. The start methods store skill2Pos and skill3Pos, and the hit
 * methods and timers work from them. A proc in skill2_Hit queues one more strike. A proc in
 * skill3_Hit queues two timers side by side: a run of scattered visuals, and a burst that in turn
 * starts passive 5's damage. Both outcomes of skill 3 share one visual callback, which picks its
 * look from skill3PlainHit.
 */
#include "battle/units/u150_pneuma.h"

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"

namespace {

// Separate keys let the scatter, the burst and the burst's hits run at the same time, each on its
// own timer.
constexpr const char* kPneumaPassive4Key = "U150_Pneuma::scheduleSkill2";
constexpr const char* kPneumaScatterKey = "U150_Pneuma::scheduleSkill3Effect";
constexpr const char* kPneumaPassive5Key = "U150_Pneuma::scheduleSkill3";
constexpr const char* kPneumaPassive5TickKey = "U150_Pneuma::scheduleSkill3Passive";
constexpr auto kPneumaAttackShot = static_cast<ThrowObject::TYPE>(29);
constexpr int kPneumaScatterPool = 8;
constexpr unsigned kPneumaScatterRepeats = 5;
constexpr float kPneumaTickSeconds = 0.2f;
constexpr float kPneumaStrikeDelay = 0.8f;

float pneumaSide(const Character& hero) { return hero.getDirection() == CharacterNode::DIRECTION_LEFT ? -1.0f : 1.0f; }

}  // namespace

void U150_Pneuma::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    skill3PlainHit = false;
    skill2Pos = skill3Pos = platform::Vec2(0.0f, 0.0f);
    // The scatter takes a node every 0.2 seconds, so several are made ahead for visuals that
    // overlap.
    for (int made = 0; made < kPneumaScatterPool; ++made) createActiveSkill(3);
}

std::vector<std::string> U150_Pneuma::soundFiles() const {
    return soundsOf({"attack", "passive1", "skill1", "skill2", "skill3_1", "skill3_2"});
}

void U150_Pneuma::attack_Hit() {
    // The captured reference keeps the hero alive until the shot arrives. The target may die
    // during the flight, hence the check before the damage.
    const platform::RefPtr<U150_Pneuma> self(this);
    skill_steps::projectile(*this, kPneumaAttackShot,
                            getAttackEffectPosition() + platform::Vec2(88.0f * pneumaSide(*this), 75.0f),
                            getActionTarget(), "", "", [self](Character* arrived) {
                                if (skill_steps::alive(arrived)) self->defaultAttack(arrived, 0.0);
                            });
}

void U150_Pneuma::skill1_Start(int n) { skill_steps::rectangleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U150_Pneuma::skill1_Hit(int n) {
    // Only the rotation depends on getting a node; the damage below is dealt either way.
    if (ActiveSkill* node = skill_steps::effectNode(
            *this, n, getPosition() + platform::Vec2(65.0f * pneumaSide(*this), 60.0f), 2001, "skill_1_hit"))
        node->setRotation(skill_steps::rectangleRotation(*this, n));
    const Team enemies = getSkillRangeRectangleInEnemy(n);
    for (Character* enemy : enemies) skill_steps::damage(*this, n, enemy);
}

void U150_Pneuma::skill2_Start(int n) {
    skill2Pos = skill_steps::targetPoint(*this);
    skill_steps::circleMarker(*this, n, skill2Pos, SKILLRANGE_ATTACK);
}

void U150_Pneuma::skill2_Hit(int n) {
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, skill2Pos, 2001, "skill_2_effect"));
    skill_steps::areaHit(*this, n, true);
    // The proc is rolled at the hit, but the strike's targets are gathered when the timer fires,
    // 0.8 seconds later.
    if (skill_steps::passiveProc(*this, 4))
        scheduleSkillTickOnce([this](float dt) { scheduleSkill2(dt); }, kPneumaStrikeDelay,
                              kPneumaPassive4Key);
}

void U150_Pneuma::scheduleSkill2(float) {
    skill_steps::effectNode(*this, 2, skill2Pos, 2001, "skill_2_passive");
    skill_steps::passiveMarker(*this, 2, 4, skill2Pos);
    const Team enemies = getSkillRangeInEnemy(2);
    for (Character* enemy : enemies) {
        skill_steps::passiveHit(*this, 2, 4, enemy);
        skill_steps::effect(*this, 4, enemy);
    }
}

void U150_Pneuma::skill3_Start(int n) {
    skill3Pos = skill_steps::targetPoint(*this);
    skill_steps::scaleByRange(
        *this, skill_steps::effectNode(*this, n, getPosition() - platform::Vec2(0.0f, 20.0f), 2001, "skill_3_effect"));
    skill_steps::circleMarker(*this, n, skill3Pos, SKILLRANGE_ATTACK);
}

void U150_Pneuma::skill3_Hit(int n) {
    skill_steps::areaHit(*this, n, false);
    if (skill_steps::passiveProc(*this, 5)) {
        // Set before the visuals run, because scheduleSkill3Effect reads it on each call. The
        // scatter and the burst share the 0.8 second delay, so they begin together.
        skill3PlainHit = false;
        scheduleSkillTick([this](float dt) { scheduleSkill3Effect(dt); }, kPneumaTickSeconds,
                          kPneumaScatterRepeats, kPneumaStrikeDelay, kPneumaScatterKey);
        scheduleSkillTickOnce([this](float dt) { scheduleSkill3(dt); }, kPneumaStrikeDelay,
                              kPneumaPassive5Key);
        skill_steps::effect(*this, 5, this);
    } else {
        skill3PlainHit = true;
        scheduleSkill3Effect(0.0f);
        skill_steps::selfEffect(*this, n);
    }
}

void U150_Pneuma::scheduleSkill3Effect(float) {
    ActiveSkill* node = getActiveSkill(3);
    if (node == nullptr) return;
    // Each call rolls a fresh offset: with skill3Pos at (500, 200), rolls of 40 and -30 put the
    // node at (540, 170).
    const int x = wholeRoll(-100, 100);
    const int y = wholeRoll(-70, 70);
    node->setVisible(true);
    node->setPosition(skill3Pos + platform::Vec2(static_cast<float>(x), static_cast<float>(y)));
    node->setLocalZOrder(2001);
    if (node->play(skill3PlainHit ? "skill_3_hit" : "skill_3_hit_passive", false)) skill_steps::scaleByRange(*this, node);
}

void U150_Pneuma::scheduleSkill3(float) {
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, 3, getPosition(), 2001, "skill_3_passive"));
    // The first hit is not a repeat, so a count of 4 asks for 3 repeats. The result must not fall
    // below zero, as the unsigned cast would turn -1 into a huge number.
    const int count = skill_steps::passiveCount(*this, 5);
    scheduleSkillTick([this](float dt) { scheduleSkill3Passive(dt); }, kPneumaTickSeconds,
                      static_cast<unsigned>(skill_steps::atLeastOne(count) - 1), kPneumaTickSeconds,
                      kPneumaPassive5TickKey);
}

void U150_Pneuma::scheduleSkill3Passive(float) {
    skill_steps::passiveMarker(*this, 3, 5, skill3Pos);
    const Team enemies = getSkillRangeInEnemy(3);
    // The count that sets the number of hits is also their divisor, so the two must change
    // together.
    const int divisor = skill_steps::passiveCount(*this, 5);
    for (Character* enemy : enemies) skill_steps::passiveHit(*this, 3, 5, enemy, divisor);
}
