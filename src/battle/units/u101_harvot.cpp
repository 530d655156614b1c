/*
 * Carries out three sword skills, each as a start step that dashes or places a marker and a hit
 * step that deals the damage. Skill 2 goes on after its hit: it stores the target's position in
 * skill2Point and queues skill2_Action(), which strikes that ground one second later.
 */
#include "battle/units/u101_harvot.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "platform/actions/actions.h"

namespace {

constexpr float kHarvotSecondBlowDelay = 1.0f;

}  // namespace

void U101_Harvot::skill1_Start(int) { skill_steps::skillDash(*this); }

void U101_Harvot::skill1_Hit(int n) {
    skill_steps::rectangleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    if (ActiveSkill* node = skill_steps::effectNode(*this, n, getPosition(), 2001, "skill_1_effect")) {
        // Skills count from 1 and the array from 0, so skill 1 reads slot 0. Without a strip the
        // effect keeps the rotation it has.
        if (platform::Node* strip = skillRangeArea[static_cast<std::size_t>(n - 1)]) node->setRotation(strip->getRotation());
        skill_steps::scaleByRange(*this, node);
    }
    skill_steps::areaHitRectangle(*this, n);
}

void U101_Harvot::skill2_Start(int) { skill_steps::skillDash(*this); }

void U101_Harvot::skill2_Hit(int n) {
    skill_steps::targetHit(*this, n);
    skill_steps::selfEffect(*this, n);
    Character* target = getActionTarget();
    // The first blow may have killed the target; then no second one is queued.
    if (!skill_steps::alive(target)) return;
    // Stored now because the target can walk away during the delay, and the second blow belongs to
    // the old spot.
    skill2Point = target->getPosition();
    runAction(platform::Sequence::create(platform::DelayTime::create(kHarvotSecondBlowDelay),
                                         platform::CallFunc::create([this] { skill2_Action(); })));
}

void U101_Harvot::skill2_Action() {
    // The action target as it is now: an attack begun meanwhile has replaced the skill's.
    if (!skill_steps::alive(getActionTarget())) return;
    // The marker is moved to the stored point before the area hit, as it still lies wherever an
    // earlier step put it.
    skill_steps::circleMarker(*this, 2, skill2Point, SKILLRANGE_ATTACK);
    skill_steps::areaHit(*this, 2, false);
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, 2, skill2Point, 2001, "skill_2_effect"));
}

void U101_Harvot::skill3_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U101_Harvot::skill3_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}
