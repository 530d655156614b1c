/*
 * Handles a projectile attack, a strike around the hero, a single shot at the target and a rain
 * that strikes repeatedly. Skill 3 places its marker at the start; its hit event then launches the
 * falling nodes and schedules a tick, and each tick strikes the area through scheduleSkill3().
 */
#include "battle/units/u115_whiteflame.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

namespace {

constexpr const char* kWhiteFlameTickKey = "U115_WhiteFlame::scheduleSkill3";
constexpr auto kWhiteFlameAttackShot = static_cast<ThrowObject::TYPE>(17);
constexpr int kWhiteFlameRainNodes = 20;

}  // namespace

void U115_WhiteFlame::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(26.0f, 12.0f));
    setSkillEffectPosition(2, platform::Vec2(0.0f, 54.0f));
}

std::vector<std::string> U115_WhiteFlame::soundFiles() const {
    return soundsOf({"attack", "skill1", "skill2", "skill3_1", "skill3_2"});
}

void U115_WhiteFlame::attack_Hit() { skill_steps::projectileAttack(*this, kWhiteFlameAttackShot); }

void U115_WhiteFlame::skill1_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::scaleByRange(*this, skill_steps::followNode(*this, n, 5, "skill_1_effect"));
}

void U115_WhiteFlame::skill1_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}

void U115_WhiteFlame::skill2_Start(int n) { skill_steps::followNode(*this, n, 5, "skill_2_effect"); }

void U115_WhiteFlame::skill2_Hit(int n) {
    // Without a living target no shot leaves, but the self effect still runs.
    if (skill_steps::alive(getActionTarget()))
        skill_steps::arrivalShot(*this, n, ThrowObject::TYPE_SKILL_TURNED, getSkillEffectPosition(n), "skill_2_ball", "");
    skill_steps::selfEffect(*this, n);
}

void U115_WhiteFlame::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::scaleByRange(*this, skill_steps::followNode(*this, n, 5, "skill_3_effect"));
}

void U115_WhiteFlame::skill3_Hit(int n) {
    // Runs once per hit event; the ticks scheduled below do not repeat it.
    skill_steps::selfEffect(*this, n);
    const float time = skill_steps::fallingRain(*this, n, kWhiteFlameRainNodes, "skill_3_ball", "skill_3_hit");
    // Ticks come one second apart, and their number is derived from the time that fallingRain()
    // returned. A change in the rain's length therefore carries over to the damage without a
    // second constant to keep in step.
    scheduleSkillTick([this](float dt) { scheduleSkill3(dt); }, 1.0f, skill_steps::ticksOfTime(time), 0.0f,
                      kWhiteFlameTickKey);
}

// The scheduler passes only a time step, so the skill number is fixed at 3 here. The step is
// ignored because each call is one full strike, however long the frame took.
void U115_WhiteFlame::scheduleSkill3(float) { skill_steps::areaHit(*this, 3, true); }
