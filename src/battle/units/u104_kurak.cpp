/*
 * Runs two plain skills and one charge that is chained through callbacks. skill2_Start() launches
 * the charge, its arrival calls skill2_Hit(), and the end of the step back calls skill2_End().
 * chargeAngle links the stages: it is handed to the charge and read again for the step back.
 */
#include "battle/units/u104_kurak.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

namespace {

// The step back that ends the charge.
constexpr float kKurakStepBack = 50.0f;
constexpr float kKurakTrailExtra = 0.1f;

}  // namespace

std::vector<std::string> U104_Kurak::soundFiles() const {
    return soundsOf({"attack", "skill1_1", "skill2_2", "skill3"});
}

void U104_Kurak::skill1_Start(int) { skill_steps::skillDash(*this); }

void U104_Kurak::skill1_Hit(int n) {
    skill_steps::targetHit(*this, n);
    skill_steps::selfEffect(*this, n);
}

void U104_Kurak::skill2_Start(int n) {
    const float seconds = skill_steps::charge(*this, n, chargeAngle, [this, n] { skill2_Hit(n); });
    // A negative time stands for no charge. The skill is ended right here, without the hit and the
    // step back that would otherwise lead to skill2_End().
    if (seconds < 0.0f) {
        skill2_End(n);
        return;
    }
    if (ActiveSkill* trail = skill_steps::effectNodeAsPlaced(*this, n, getPosition(), "skill_2_effect", true)) {
        trail->setFollowTarget(this, 5);
        // The trail outlasts the charge by a tenth of a second: a charge of 0.5 s gives it 0.6 s.
        trail->lifeTime = seconds + kKurakTrailExtra;
    }
}

void U104_Kurak::skill2_Hit(int n) {
    skill_steps::chargeLanding(*this, n, 0.0f);
    skill_steps::selfEffect(*this, n);
    skill_steps::stepBack(*this, chargeAngle, kKurakStepBack, [this] { skill2_End(2); });
}

void U104_Kurak::skill2_End(int n) { skill_steps::endWithIdle(*this, n); }

void U104_Kurak::skill3_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U104_Kurak::skill3_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}
