/*
 * Lays an attack marker and an aura at the start of all three skills, then resolves them in two
 * ways: the first strikes the area directly and applies the self effect, while the second and
 * third hand both to struckMarks with their own dagger animation.
 */
#include "battle/units/u126_kean.h"

#include "battle/skill_steps.h"

void U126_Kean::skill1_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::auraNode(*this, n, "skill_1_effect", true);
}

void U126_Kean::skill1_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}

void U126_Kean::skill2_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::auraNode(*this, n, "skill_2_effect", true);
}

void U126_Kean::skill2_Hit(int n) { skill_steps::struckMarks(*this, n, "skill_2_dagger"); }

void U126_Kean::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::auraNode(*this, n, "skill_3_effect", true);
}

void U126_Kean::skill3_Hit(int n) { skill_steps::struckMarks(*this, n, "skill_3_dagger"); }
