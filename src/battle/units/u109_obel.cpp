/*
 * Fires a projectile as its attack and heals with its three skills. Each Start handler shows an
 * effect that follows the hero, and the healing waits for the hit event. Skills 1 and 2 share one
 * heal step, told apart by n.
 */
#include "battle/units/u109_obel.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

namespace {

constexpr auto kObelAttackShot = static_cast<ThrowObject::TYPE>(24);

}  // namespace

void U109_Obel::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(24.0f, 8.0f));
}

void U109_Obel::attack_Hit() { skill_steps::projectileAttack(*this, kObelAttackShot); }

void U109_Obel::skill1_Start(int n) { skill_steps::followNode(*this, n, -1, "skill_1_effect"); }

void U109_Obel::skill1_Hit(int n) { skill_steps::lowestHpHeal(*this, n); }

void U109_Obel::skill2_Start(int n) { skill_steps::followNode(*this, n, -1, "skill_2_effect"); }

void U109_Obel::skill2_Hit(int n) { skill_steps::lowestHpHeal(*this, n); }

void U109_Obel::skill3_Start(int n) {
    // Skill 3 heals an area instead of one ally, so its range is marked here, ahead of the heal.
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY);
    skill_steps::scaleByRange(*this, skill_steps::followNode(*this, n, 5, "skill_3_effect"));
}

void U109_Obel::skill3_Hit(int n) { skill_steps::areaHeal(*this, n); }
