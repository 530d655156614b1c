/*
 * Dashes at the target with skill 1, strikes an area with skill 2 and heals an area with skill 3.
 * The two area skills open alike, with a marker and a scaled effect that follows the hero, and
 * part ways only on the hit event.
 */
#include "battle/units/u116_mong.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

void U116_Mong::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(24.0f, 8.0f));
}

void U116_Mong::skill1_Start(int) { skill_steps::skillDash(*this); }

void U116_Mong::skill1_Hit(int n) {
    skill_steps::targetHit(*this, n);
    skill_steps::selfEffect(*this, n);
}

// Both markers are green, though the second skill strikes enemies.
void U116_Mong::skill2_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY);
    skill_steps::scaleByRange(*this, skill_steps::followNode(*this, n, 5, "skill_2_effect"));
}

void U116_Mong::skill2_Hit(int n) {
    // The choice of areaHit() makes this a strike; the ally range kind given to the marker does
    // not turn it into a heal.
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}

void U116_Mong::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY);
    skill_steps::scaleByRange(*this, skill_steps::followNode(*this, n, 5, "skill_3_effect"));
}

void U116_Mong::skill3_Hit(int n) {
    skill_steps::areaHeal(*this, n);
    skill_steps::selfEffect(*this, n);
}
