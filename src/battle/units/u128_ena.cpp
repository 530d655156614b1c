/*
 * Throws a projectile as the basic attack and heals with all three skills. The start steps only
 * show auras, plus an ally marker for the third, and the healing waits for the hit steps: one
 * ally, then a split heal, then an area.
 */
#include "battle/units/u128_ena.h"

#include "battle/skill_steps.h"

namespace {

constexpr auto kEnaAttackShot = static_cast<ThrowObject::TYPE>(16);

}  // namespace

void U128_Ena::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(24.0f, 8.0f));
}

void U128_Ena::attack_Hit() { skill_steps::projectileAttack(*this, kEnaAttackShot); }

void U128_Ena::skill1_Start(int n) { skill_steps::auraNode(*this, n, "skill_1_effect", false); }

void U128_Ena::skill1_Hit(int n) { skill_steps::lowestHpHeal(*this, n); }

void U128_Ena::skill2_Start(int n) { skill_steps::auraNode(*this, n, "skill_2_effect", false); }

void U128_Ena::skill2_Hit(int n) { skill_steps::splitHeal(*this, n); }

void U128_Ena::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY);
    skill_steps::auraNode(*this, n, "skill_3_effect", true);
}

void U128_Ena::skill3_Hit(int n) { skill_steps::areaHeal(*this, n); }
