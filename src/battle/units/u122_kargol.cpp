/*
 * Fires bullets for the basic attack and for all three skills. The skill hit steps go through
 * shoot and differ only in the number they pass, which picks the damage and effects; the second
 * and third skills also show an aura at their start.
 */
#include "battle/units/u122_kargol.h"

#include "battle/skill_steps.h"

void U122_Kargol::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(20.0f, 8.0f));
    setSkillEffectPosition(1, platform::Vec2(20.0f, 8.0f));
    setSkillEffectPosition(2, platform::Vec2(-7.5f, 22.0f));
}

void U122_Kargol::attack_Hit() { skill_steps::projectileAttack(*this, ThrowObject::TYPE_BULLET); }

void U122_Kargol::skill1_Hit(int n) { shoot(n); }

void U122_Kargol::skill2_Start(int n) { skill_steps::auraNode(*this, n, "skill_2_effect", false); }

void U122_Kargol::skill2_Hit(int n) { shoot(n); }

void U122_Kargol::skill3_Start(int n) { skill_steps::auraNode(*this, n, "skill_3_effect", false); }

void U122_Kargol::skill3_Hit(int n) { shoot(n); }

void U122_Kargol::shoot(int n) {
    // Every skill shot leaves from the gun, not from a skill offset.
    if (Character* target = getActionTarget(); skill_steps::alive(target))
        skill_steps::projectile(*this, ThrowObject::TYPE_BULLET, getAttackEffectPosition(), target, "", "",
                                skill_steps::arrivalHit(*this, n));
    // Runs at firing, without waiting for the bullet, and also when there was no living target to
    // fire at.
    skill_steps::selfEffect(*this, n);
}
