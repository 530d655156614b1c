/*
 * Throws comets for the first two skills and rains them for the third. The first two share
 * cometAt, which does its work when the projectile arrives, not when it is thrown. The third lays
 * its marker at the start, and its hit step begins the falling comets and a repeating tick that
 * strikes the marked area. Area hits depend on the marker, so it has to be in place before they
 * run.
 */
#include "battle/units/u120_otics.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

namespace {

constexpr const char* kOticsTickKey = "U120_Otics::scheduleSkill3";
constexpr auto kOticsAttackShot = static_cast<ThrowObject::TYPE>(27);
constexpr int kOticsRainNodes = 20;
constexpr float kOticsBurstMarkerSeconds = 0.5f;

}  // namespace

void U120_Otics::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(12.0f, 8.0f));
    setSkillEffectPosition(1, platform::Vec2(12.0f, 8.0f));
    setSkillEffectPosition(2, platform::Vec2(12.0f, 8.0f));
}

std::vector<std::string> U120_Otics::soundFiles() const {
    return soundsOf({"attack", "skill1", "skill2", "skill3_1", "skill3_2"});
}

void U120_Otics::attack_Hit() { skill_steps::projectileAttack(*this, kOticsAttackShot); }

void U120_Otics::skill1_Start(int n) { skill_steps::followNode(*this, n, 5, "skill_1_effect"); }

void U120_Otics::skill1_Hit(int n) { cometAt(n, "skill_1_comet", "skill_1_hit"); }

void U120_Otics::skill2_Start(int n) { skill_steps::followNode(*this, n, 5, "skill_2_effect"); }

void U120_Otics::skill2_Hit(int n) { cometAt(n, "skill_2_fire", "skill_2_hit"); }

void U120_Otics::cometAt(int n, const std::string& moveAnimation, const std::string& hitAnimation) {
    Character* target = getActionTarget();
    // With no living target nothing is thrown, and the self effect is skipped too, since it runs
    // only on arrival.
    if (!skill_steps::alive(target)) return;
    // The callback runs after this method has returned; the reference it captures keeps the unit
    // in memory until then.
    const platform::RefPtr<U120_Otics> self(this);
    skill_steps::projectile(*this, ThrowObject::TYPE_SKILL_TURNED, getSkillEffectPosition(n), target, moveAnimation,
                            hitAnimation, [self, n](Character* arrived) {
                                // A comet whose target fell bursts on nothing, but still lends its effects.
                                if (skill_steps::alive(arrived)) {
                                    // The marker goes to where the target is now, not where it was
                                    // at the throw, and must be laid before the area hit that
                                    // reads it.
                                    skill_steps::circleMarker(*self.get(), n, arrived->getPosition(), SKILLRANGE_ATTACK,
                                                              kOticsBurstMarkerSeconds);
                                    skill_steps::areaHit(*self.get(), n, true);
                                }
                                skill_steps::selfEffect(*self.get(), n);
                            });
}

void U120_Otics::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, getPosition(), getLocalZOrder(), "skill_3_effect"));
}

void U120_Otics::skill3_Hit(int n) {
    skill_steps::selfEffect(*this, n);
    const float time = skill_steps::fallingRain(*this, n, kOticsRainNodes, "skill_3_comet", "skill_3_hit");
    // The rain returns its length, which sets the number of one-second ticks, so the damage lasts
    // as long as the comets fall.
    scheduleSkillTick([this](float dt) { scheduleSkill3(dt); }, 1.0f, skill_steps::ticksOfTime(time), 0.0f,
                      kOticsTickKey);
}

// The tick carries no skill number, so 3 is written out; it must match the skill whose start step
// laid the marker.
void U120_Otics::scheduleSkill3(float) { skill_steps::areaHit(*this, 3, true); }
