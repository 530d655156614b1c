/*
 * Moves to its target for the first two skills and strikes an area with spears for the third. The
 * second skill is a chain: the charge calls the hit step on landing, the hit step starts a step
 * back along the stored chargeAngle, and that calls the end step.
 */
#include "battle/units/u124_tomlin.h"

#include "battle/skill_steps.h"

namespace {

constexpr float kTomlinStepBack = 50.0f;
constexpr float kTomlinLandingMarkerSeconds = 0.5f;

}  // namespace

void U124_Tomlin::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setSkillEffectPosition(2, platform::Vec2(0.0f, 0.0f));
}

void U124_Tomlin::skill1_Start(int n) {
    // Both the move and the aura need a living target; without one the start step does nothing.
    if (!skill_steps::alive(getActionTarget())) return;
    moveSkillPosition(nullptr);
    skill_steps::auraNode(*this, n, "skill_1_effect", false);
}

void U124_Tomlin::skill1_Hit(int n) {
    skill_steps::targetHit(*this, n);
    skill_steps::selfEffect(*this, n);
}

void U124_Tomlin::skill2_Start(int n) {
    // A negative result means the charge did not begin and its callback will not come, so the
    // skill is ended at once.
    if (skill_steps::charge(*this, n, chargeAngle, [this, n] { skill2_Hit(n); }) < 0.0f) skill2_End(n);
}

void U124_Tomlin::skill2_Hit(int n) {
    skill_steps::chargeLanding(*this, n, kTomlinLandingMarkerSeconds);
    skill_steps::selfEffect(*this, n);
    skill_steps::stepBack(*this, chargeAngle, kTomlinStepBack, [this] { skill2_End(2); });
}

void U124_Tomlin::skill2_End(int n) { skill_steps::endWithIdle(*this, n); }

void U124_Tomlin::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::auraNode(*this, n, "skill_3_effect", true);
}

void U124_Tomlin::skill3_Hit(int n) { skill_steps::struckMarks(*this, n, "skill_3_spear"); }
