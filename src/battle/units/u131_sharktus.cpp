/*
 * Carries out the attack side of three skills with the shared helpers in skill_steps. The hits of
 * skills 1 and 2 end with the self effect whether or not a target is left, while skill 3 stops at
 * once without a living target.
 */
#include "battle/units/u131_sharktus.h"

#include "battle/skill_steps.h"

void U131_Sharktus::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setSkillEffectPosition(1, platform::Vec2(14.0f, 10.0f));
}

void U131_Sharktus::skill1_Hit(int n) {
    if (Character* target = getActionTarget(); skill_steps::alive(target))
        skill_steps::projectileAtFeet(*this, ThrowObject::TYPE_SKILL_TURNED, getSkillEffectPosition(n), target, "n_shark",
                                      "skill_1_effect", skill_steps::impactAreaHit(*this, n, 0.0f));
    skill_steps::selfEffect(*this, n);
}

void U131_Sharktus::skill2_Start(int) { skill_steps::skillDash(*this); }

void U131_Sharktus::skill2_Hit(int n) {
    skill_steps::targetHit(*this, n);
    skill_steps::selfEffect(*this, n);
}

void U131_Sharktus::skill3_Hit(int n) {
    Character* target = getActionTarget();
    if (!skill_steps::alive(target)) return;
    // Taken before the damage loop, so the marker, the look and the push share one centre even if
    // a hit moves the target.
    const platform::Vec2 at = target->getPosition();
    skill_steps::circleMarker(*this, n, at, SKILLRANGE_ATTACK);
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, at, 2001, "skill_3_effect"));
    const Team enemies = getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        skill_steps::damage(*this, n, enemy);
        // Pushes and pulls are measured from where the target stood.
        enemy->applySkillEffect(this, n, at, false, APPLY_ALL_ONCE, -1, -1, -1);
    }
}
