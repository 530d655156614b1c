/*
 * Sets up a healer whose attack throws a ball and whose skills heal through the shared steps;
 * skills 2 and 3 first lay an ally circle at their start.
 */
#include "battle/units/u103_rafael.h"

#include "battle/skill_steps.h"

void U103_Rafael::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(30.0f, 10.0f));
    // Skill 1 gets a point of its own, 10 higher than the attack's.
    setSkillEffectPosition(1, platform::Vec2(30.0f, 20.0f));
}

void U103_Rafael::attack_Hit() { skill_steps::projectileAttack(*this, ThrowObject::TYPE_BALL); }

void U103_Rafael::skill1_Hit(int n) { skill_steps::lowestHpHeal(*this, n); }

void U103_Rafael::skill2_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY); }

void U103_Rafael::skill2_Hit(int n) { skill_steps::areaHeal(*this, n); }

void U103_Rafael::skill3_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY); }

void U103_Rafael::skill3_Hit(int n) { skill_steps::areaHeal(*this, n); }
