#include "battle/bosses/boss_307.h"

#include "battle/skill_steps.h"

void Boss_307::setUpEffects() {
    setAttackEffectPosition(platform::Vec2(17.0f, 40.0f));
    setSkillEffectPosition(1, platform::Vec2(17.0f, 40.0f));
}

void Boss_307::attack_Hit() {
    const platform::RefPtr<Boss_307> self(this);
    ThrowObject* shot = skill_steps::projectile(*this, ThrowObject::TYPE_SKILL_TURNED, getAttackEffectPosition(),
                                                getActionTarget(), "magma", "explode", [self](Character* arrived) {
                                                    if (arrived != nullptr) self->defaultAttack(arrived, 0.0);
                                                });
    if (shot != nullptr) shot->setScale(getSpineScale());
}

void Boss_307::skill1_Hit(int n) {
    const platform::RefPtr<Boss_307> self(this);
    ThrowObject* shot = skill_steps::projectile(*this, ThrowObject::TYPE_SKILL_TURNED, getSkillEffectPosition(n),
                                                getActionTarget(), "magma", "explode", [self, n](Character* arrived) {
                                                    if (arrived == nullptr) return;
                                                    skill_steps::circleMarker(*self.get(), n, arrived->getPosition(),
                                                                              SKILLRANGE_ATTACK);
                                                    skill_steps::areaHit(*self.get(), n, true);
                                                });
    if (shot != nullptr) shot->setScale(getSpineScale());
}
