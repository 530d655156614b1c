/*
 * Fires a projectile as its attack and heals with three skills, each showing its effect at the
 * start and healing on the hit event. Skills 1 and 3 leave the choice of ally to lowestHpHeal(),
 * while skill 2 picks the ally itself because it needs that ally's position for a second step.
 */
#include "battle/units/u113_deathnun.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

namespace {

constexpr auto kDeathNunAttackShot = static_cast<ThrowObject::TYPE>(21);
constexpr float kDeathNunMarkerSeconds = 0.5f;

}  // namespace

void U113_DeathNun::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(24.0f, 8.0f));
}

void U113_DeathNun::attack_Hit() { skill_steps::projectileAttack(*this, kDeathNunAttackShot); }

void U113_DeathNun::skill1_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY);
    skill_steps::scaleByRange(*this, skill_steps::effectNodeAsPlaced(*this, n, getPosition(), "skill_1_effect"));
}

void U113_DeathNun::skill1_Hit(int n) { skill_steps::lowestHpHeal(*this, n); }

void U113_DeathNun::skill2_Start(int n) { skill_steps::effectNodeAsPlaced(*this, n, getPosition(), "skill_2_effect"); }

void U113_DeathNun::skill2_Hit(int n) {
    const Team weakest = getLowHpAlly();
    // Guards front(), which must not be called on an empty container. With nobody to heal, the
    // event ends here without marker or effects.
    if (weakest.empty()) return;
    Character* ally = weakest.front();
    ally->heal(this, n, getSkillDamage(n, ally, nullptr), false);
    // The allies around the healed one, not around the hero, share the skill's effects.
    skill_steps::circleMarker(*this, n, ally->getPosition(), SKILLRANGE_ALLY, kDeathNunMarkerSeconds);
    // Has to follow the marker: the call takes just the skill number, and the range meant is the
    // one around the healed ally.
    const Team around = getSkillRangeInAlly(n);
    for (Character* near : around) skill_steps::effect(*this, n, near);
}

void U113_DeathNun::skill3_Start(int n) { skill_steps::effectNodeAsPlaced(*this, n, getPosition(), "skill_3_effect"); }

void U113_DeathNun::skill3_Hit(int n) { skill_steps::lowestHpHeal(*this, n); }
