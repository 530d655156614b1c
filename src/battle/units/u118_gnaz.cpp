/*
 * Fires a projectile as the basic attack, heals one ally with the first skill and an area of
 * allies with the other two. Both area skills take the same path: the start step lays the ally
 * marker and a following effect node scaled to the range, and the hit step heals, then applies the
 * self effect.
 */
#include "battle/units/u118_gnaz.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

namespace {

constexpr auto kGnazAttackShot = static_cast<ThrowObject::TYPE>(24);

}  // namespace

void U118_Gnaz::initCharacter(InfoCharacter* record) {
    // The base setup goes first, so the offset set here stands even if the base writes one too.
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(24.0f, 8.0f));
}

void U118_Gnaz::attack_Hit() { skill_steps::projectileAttack(*this, kGnazAttackShot); }

void U118_Gnaz::skill1_Hit(int n) { skill_steps::lowestHpHeal(*this, n); }

void U118_Gnaz::skill2_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY);
    skill_steps::scaleByRange(*this, skill_steps::followNode(*this, n, 5, "skill_2_effect"));
}

void U118_Gnaz::skill2_Hit(int n) {
    skill_steps::areaHeal(*this, n);
    skill_steps::selfEffect(*this, n);
}

void U118_Gnaz::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY);
    skill_steps::scaleByRange(*this, skill_steps::followNode(*this, n, 5, "skill_3_effect"));
}

void U118_Gnaz::skill3_Hit(int n) {
    skill_steps::areaHeal(*this, n);
    skill_steps::selfEffect(*this, n);
}
