/*
 * Runs the first skill as a chain of callbacks: the charge ends in the hit, the hit starts a step
 * back, and the step back ends in the end step. The charge and the step back share chargeAngle, so
 * the bearing must not change between them. The other skills are plain start and hit steps.
 */
#include "battle/units/u119_truga.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

namespace {

constexpr float kTrugaStepBack = 50.0f;

}  // namespace

std::vector<std::string> U119_Truga::soundFiles() const { return soundsOf({"attack", "skill2", "skill3"}); }

void U119_Truga::skill1_Start(int n) {
    const float seconds = skill_steps::charge(*this, n, chargeAngle, [this] { skill1_Hit(1); });
    // A negative time means no charge began, so no callback will finish the skill and it is ended
    // here; 0.0 still counts as a charge.
    if (seconds < 0.0f) {
        skill1_End(n);
        return;
    }
    skill_steps::chargeTrail(*this, n, seconds, "skill_1_effect");
}

void U119_Truga::skill1_Hit(int n) {
    skill_steps::chargeStrike(*this, n);
    skill_steps::selfEffect(*this, n);
    skill_steps::stepBack(*this, chargeAngle, kTrugaStepBack, [this] { skill1_End(1); });
}

void U119_Truga::skill1_End(int n) {
    idle(true);
    hideSkillRange(n, false);
    // A supporter leaves the view here, so both the finished and the refused charge must reach
    // this method.
    if (isSupporter()) goOutView();
}

void U119_Truga::skill2_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::scaleByRange(*this, skill_steps::followNode(*this, n, 5, "skill_2_effect"));
}

void U119_Truga::skill2_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}

void U119_Truga::skill3_Hit(int n) {
    if (ActiveSkill* roof = skill_steps::effectBoundNode(*this, n)) roof->play("skill_3_roof", true);
    skill_steps::selfEffect(*this, n);
}
