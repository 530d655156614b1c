/*
 * Fires a basic shot, throws a bursting projectile for skill 2 and strikes around the target for
 * skills 1 and 3. Those two share one helper and differ in the slot number and the looks they
 * pass, so a change to the helper alters both.
 */
#include "battle/units/u135_dedoviz.h"

#include <initializer_list>

#include "battle/skill_steps.h"

namespace {

constexpr auto kDedovizAttackShot = static_cast<ThrowObject::TYPE>(30);
constexpr float kDedovizBurstMarkerSeconds = 0.25f;

// Skill n's marker on the living target, its looks there, and the area hit in it.
void dedovizStrike(Character& hero, int n, std::initializer_list<const char*> looks) {
    // Without a living target nothing happens, not even the marker. The position is copied once,
    // so the marker and all looks share it.
    Character* target = hero.getActionTarget();
    if (!skill_steps::alive(target)) return;
    const platform::Vec2 at = target->getPosition();
    skill_steps::circleMarker(hero, n, at, Character::SKILLRANGE_ATTACK);
    // Looks start in list order at one point and z-order; skill 1 therefore starts its base before
    // its hit.
    for (const char* look : looks) skill_steps::scaleByRange(hero, skill_steps::effectNode(hero, n, at, 2001, look));
    skill_steps::areaHit(hero, n, true);
}

}  // namespace

void U135_Dedoviz::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(0.0f, 8.0f));
    setSkillEffectPosition(2, platform::Vec2(8.0f, 14.0f));
}

void U135_Dedoviz::attack_Hit() { skill_steps::projectileAttack(*this, kDedovizAttackShot); }

void U135_Dedoviz::skill1_Hit(int n) { dedovizStrike(*this, n, {"skill_1_base", "skill_1_hit"}); }

void U135_Dedoviz::skill2_Hit(int n) {
    if (Character* target = getActionTarget(); skill_steps::alive(target))
        skill_steps::projectileAtFeet(*this, ThrowObject::TYPE_SKILL_TURNED, getSkillEffectPosition(n), target,
                                      "skill_2_effect", "skill_2_hit",
                                      skill_steps::impactAreaHit(*this, n, kDedovizBurstMarkerSeconds));
    skill_steps::selfEffect(*this, n);
}

void U135_Dedoviz::skill3_Hit(int n) { dedovizStrike(*this, n, {"skill_3_hit"}); }
