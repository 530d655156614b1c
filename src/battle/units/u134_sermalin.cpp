/*
 * Sends out an arrow, a bursting projectile and a strike around the target, with an aura shown by
 * each skill's start method. The skill hits test for a living target only around the offensive
 * part, so the self effect that ends them runs in either case.
 */
#include "battle/units/u134_sermalin.h"

#include "battle/skill_steps.h"

void U134_Sermalin::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(13.0f, 11.5f));
    setSkillEffectPosition(1, platform::Vec2(13.0f, 11.5f));
    setSkillEffectPosition(2, platform::Vec2(13.0f, 11.5f));
}

void U134_Sermalin::attack_Hit() { skill_steps::projectileAttack(*this, ThrowObject::TYPE_ARROW_2); }

void U134_Sermalin::skill1_Start(int n) { skill_steps::auraNode(*this, n, "skill_1_effect", false); }

void U134_Sermalin::skill1_Hit(int n) {
    // The arrow leaves from the attack position and not from skill slot 1's. initCharacter sets
    // both to (13, 11.5), so they agree only while they are changed together.
    if (Character* target = getActionTarget(); skill_steps::alive(target))
        skill_steps::projectile(*this, ThrowObject::TYPE_ARROW_2, getAttackEffectPosition(), target, "", "",
                                skill_steps::arrivalHit(*this, n));
    skill_steps::selfEffect(*this, n);
}

void U134_Sermalin::skill2_Start(int n) { skill_steps::auraNode(*this, n, "skill_2_effect", false); }

void U134_Sermalin::skill2_Hit(int n) {
    if (Character* target = getActionTarget(); skill_steps::alive(target))
        skill_steps::projectileAtFeet(*this, ThrowObject::TYPE_SKILL_TURNED, getSkillEffectPosition(n), target,
                                      "skill_2_fish", "skill_2_hit", skill_steps::impactAreaHit(*this, n, 0.0f));
    skill_steps::selfEffect(*this, n);
}

void U134_Sermalin::skill3_Start(int n) { skill_steps::auraNode(*this, n, "skill_3_effect", false); }

void U134_Sermalin::skill3_Hit(int n) {
    if (Character* target = getActionTarget(); skill_steps::alive(target)) {
        skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK);
        // Uses the target's own z-order instead of a fixed one, so the look is sorted with the
        // character it covers.
        skill_steps::scaleByRange(
            *this, skill_steps::effectNode(*this, n, target->getPosition(), target->getLocalZOrder(), "skill_3_hit"));
        skill_steps::areaHit(*this, n, true);
    }
    skill_steps::selfEffect(*this, n);
}
