/*
 * Fires projectiles for the basic attack and the first skill, strikes enemies one by one with the
 * second and heals an area with the third. The second skill does its own loop, since it also
 * places a shock animation on the enemies it reaches.
 */
#include "battle/units/u130_egnoil.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

namespace {

constexpr auto kEgnoilAttackShot = static_cast<ThrowObject::TYPE>(18);

}  // namespace

void U130_Egnoil::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(5.0f, 9.0f));
    setSkillEffectPosition(1, platform::Vec2(5.0f, 9.0f));
}

void U130_Egnoil::attack_Hit() { skill_steps::projectileAttack(*this, kEgnoilAttackShot); }

void U130_Egnoil::skill1_Start(int n) { skill_steps::auraNode(*this, n, "skill_1_effect", false); }

void U130_Egnoil::skill1_Hit(int n) {
    if (Character* target = getActionTarget(); skill_steps::alive(target))
        skill_steps::projectile(*this, ThrowObject::TYPE_SKILL_TURNED, getAttackEffectPosition(), target, "skill_1_beam",
                                "", skill_steps::arrivalHit(*this, n));
    skill_steps::selfEffect(*this, n);
}

void U130_Egnoil::skill2_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::auraNode(*this, n, "skill_2_effect", true);
}

void U130_Egnoil::skill2_Hit(int n) {
    const Team enemies = getSkillRangeInEnemy(n);
    // Damage and effects come before the node is requested, so an enemy is still struck when there
    // is no node to show the shock.
    for (Character* enemy : enemies) {
        skill_steps::damage(*this, n, enemy);
        skill_steps::effect(*this, n, enemy);
        ActiveSkill* shock = getActiveSkill(n);
        if (shock == nullptr) continue;
        shock->setVisible(true);
        shock->setPosition(enemy->getPosition());
        // Sized to the enemy struck, not to the unit that cast the skill.
        shock->setScale(enemy->getSpineScale());
        // Reads the y just set from the enemy, so the position must come first. At y 300 the order
        // is 1700 and at y 120 it is 1880, which draws shocks lower on the field in front.
        shock->setLocalZOrder(static_cast<int>(2000.0f - shock->getPositionY()));
        shock->play("skill_2_shock", false);
    }
    skill_steps::selfEffect(*this, n);
}

void U130_Egnoil::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::auraNode(*this, n, "skill_3_effect", true);
}

void U130_Egnoil::skill3_Hit(int n) { skill_steps::areaHeal(*this, n); }
