/*
 * Strikes a single target with the first two skills and the area around the unit with the third,
 * applying the self effect after the damage in each hit step.
 */
#include "battle/units/u121_snicher.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

void U121_Snicher::skill1_Hit(int n) {
    skill_steps::targetHit(*this, n);
    skill_steps::selfEffect(*this, n);
}

void U121_Snicher::skill2_Start(int n) {
    // Without a living target there is nothing to dash to, so both the dash and its effect node
    // are left out.
    if (!skill_steps::alive(getActionTarget())) return;
    skill_steps::skillDash(*this);
    skill_steps::followNode(*this, n, 5, "skill_2_effect");
}

void U121_Snicher::skill2_Hit(int n) {
    skill_steps::targetHit(*this, n);
    skill_steps::selfEffect(*this, n);
}

void U121_Snicher::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::scaleByRange(*this, skill_steps::followNode(*this, n, 5, "skill_3_effect"));
}

void U121_Snicher::skill3_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}
