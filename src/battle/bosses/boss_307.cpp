/*
 * Throws both the attack and skill 1 as projectiles, so damage is dealt in the arrival callback
 * and not at the animation's hit moment. The launch points come from setUpEffects, which the base
 * calls during initCharacter.
 */
#include "battle/bosses/boss_307.h"

#include "battle/skill_steps.h"

void Boss_307::setUpEffects() {
    setAttackEffectPosition(platform::Vec2(17.0f, 40.0f));
    setSkillEffectPosition(1, platform::Vec2(17.0f, 40.0f));
}

void Boss_307::attack_Hit() {
    // The callback holds this reference, so the boss object still exists when the shot lands, even
    // if it has left the battle by then.
    const platform::RefPtr<Boss_307> self(this);
    ThrowObject* shot = skill_steps::projectile(*this, ThrowObject::TYPE_SKILL_TURNED, getAttackEffectPosition(),
                                                getActionTarget(), "magma", "explode", [self](Character* arrived) {
                                                    if (arrived != nullptr) self->defaultAttack(arrived, 0.0);
                                                });
    if (shot != nullptr) shot->setScale(getSpineScale());
}

void Boss_307::skill1_Hit(int n) {
    // The burst comes only around a target still standing when the fireball reaches it.
    ThrowObject* shot = skill_steps::projectile(*this, ThrowObject::TYPE_SKILL_TURNED, getSkillEffectPosition(n),
                                                getActionTarget(), "magma", "explode",
                                                skill_steps::impactAreaHit(*this, n, 0.0f));
    if (shot != nullptr) shot->setScale(getSpineScale());
}
