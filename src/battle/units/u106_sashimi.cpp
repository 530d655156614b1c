/*
 * Answers skill animation events: a Start handler opens a skill and a Hit handler answers its
 * strikes. Skills 1 and 2 dash and hit the target on each hit event, while skill 3 counts its
 * events in skill3HitCount and deals damage on just one of them. update() watches skill 3 from
 * outside and drops it when the target goes.
 */
#include "battle/units/u106_sashimi.h"

#include "battle/skill_steps.h"

namespace {

constexpr int kSashimiBlowEvent = 10;

}  // namespace

void U106_Sashimi::update(float dt) {
    Unit::update(dt);
    // The flurry ends at once when its target is lost.
    if (state == STATE_SKILL3 && !isTarget()) {
        idle(true);
        if (isSupporter()) goOutView();
    }
}

std::vector<std::string> U106_Sashimi::soundFiles() const {
    return soundsOf({"attack", "skill1", "skill2_1", "skill2_2", "skill3"});
}

void U106_Sashimi::skill1_Start(int) { skill_steps::skillDash(*this); }

void U106_Sashimi::skill1_Hit(int n) {
    skill_steps::targetHit(*this, n);
    skill_steps::selfEffect(*this, n);
}

void U106_Sashimi::skill2_Start(int) { skill_steps::skillDash(*this); }

void U106_Sashimi::skill2_Hit(int n) {
    skill_steps::targetHit(*this, n);
    skill_steps::selfEffect(*this, n);
}

void U106_Sashimi::skill3_Start(int n) {
    // Reset before the target check, so a cast without a living target also starts from zero; a
    // leftover count would shift or skip the blow.
    skill3HitCount = 0;
    if (Character* target = getActionTarget(); skill_steps::alive(target)) {
        skill_steps::skillDash(*this);
        skill_steps::effectNode(*this, n, target->getPosition(), target->getLocalZOrder(), "skill_3_effect");
        skill_steps::effect(*this, n, target);
    }
    skill_steps::selfEffect(*this, n);
}

void U106_Sashimi::skill3_Hit(int n) {
    ++skill3HitCount;
    Character* target = getActionTarget();
    // Strict equality gives one blow per cast: events 1 to 9 and 11 onward return here, and so
    // does event 10 if the target is dead by then.
    if (skill3HitCount != kSashimiBlowEvent || !skill_steps::alive(target)) return;
    skill_steps::effectNode(*this, n, target->getPosition(), target->getLocalZOrder(), "skill_3_hit");
    skill_steps::damage(*this, n, target);
}
