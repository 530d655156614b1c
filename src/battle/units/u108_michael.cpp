/*
 * Blasts the area around the target with skill 1, heals allies around the hero with skill 2 and
 * strikes around the hero with skill 3. Skills 2 and 3 place their range marker at the start and
 * act on the hit event, whereas skill 1 marks, scales its effect and strikes within its one hit
 * event.
 */
#include "battle/units/u108_michael.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

std::vector<std::string> U108_Michael::soundFiles() const {
    return soundsOf({"attack_1", "attack_2", "skill1", "skill2", "skill3"});
}

void U108_Michael::skill1_Hit(int n) {
    if (Character* target = getActionTarget(); skill_steps::alive(target)) {
        skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK);
        skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, target->getPosition(), 2001, "skill_1_effect"));
        skill_steps::areaHit(*this, n, true);
    }
    // Needs no target, so it runs even when the blast above was skipped.
    skill_steps::selfEffect(*this, n);
}

void U108_Michael::skill2_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY); }

void U108_Michael::skill2_Hit(int n) {
    // An empty range skips the loop and leaves just the self effect.
    const Team allies = getSkillRangeInAlly(n);
    for (Character* ally : allies) {
        // The amount is worked out anew for each ally, since getSkillDamage() takes the receiver
        // into account as an argument.
        ally->heal(this, n, getSkillDamage(n, ally, nullptr), false);
        skill_steps::effect(*this, n, ally);
        skill_steps::scaleByRange(*this, skill_steps::effectNodeAsPlaced(*this, n, ally->getPosition(), "skill_2_light"));
    }
    skill_steps::selfEffect(*this, n);
}

void U108_Michael::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::scaleByRange(*this, skill_steps::followNode(*this, n, 5, "skill_3_effect"));
}

void U108_Michael::skill3_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}
