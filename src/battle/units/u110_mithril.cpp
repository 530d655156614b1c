/*
 * Shoots at one target with the attack and with skills 1 and 2, and strikes the area around the
 * hero with skill 3. The hit events of both shot skills pass through iceShot() and differ just in
 * n and the animation that flies. Skill 3 places its marker at the start and strikes on the hit
 * event.
 */
#include "battle/units/u110_mithril.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

namespace {

constexpr auto kMithrilAttackShot = static_cast<ThrowObject::TYPE>(15);

}  // namespace

void U110_Mithril::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(22.0f, 16.0f));
    // Both shots leave from the same offset, but iceShot() looks it up by skill number, so each
    // skill needs its own entry.
    setSkillEffectPosition(1, platform::Vec2(13.0f, 9.0f));
    setSkillEffectPosition(2, platform::Vec2(13.0f, 9.0f));
}

void U110_Mithril::attack_Hit() { skill_steps::projectileAttack(*this, kMithrilAttackShot); }

void U110_Mithril::skill1_Start(int n) { skill_steps::followNode(*this, n, 5, "skill_1_effect"); }

void U110_Mithril::skill1_Hit(int n) { iceShot(n, "skill_1_icebolt"); }

void U110_Mithril::skill2_Hit(int n) { iceShot(n, "skill_2_icespear"); }

void U110_Mithril::iceShot(int n, const std::string& moveAnimation) {
    // Only the shot depends on a living target; the self effect below runs either way.
    if (skill_steps::alive(getActionTarget()))
        skill_steps::arrivalShot(*this, n, ThrowObject::TYPE_SKILL_TURNED, getSkillEffectPosition(n), moveAnimation, "");
    skill_steps::selfEffect(*this, n);
}

void U110_Mithril::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::scaleByRange(*this, skill_steps::followNode(*this, n, 5, "skill_3_effect"));
}

void U110_Mithril::skill3_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}
