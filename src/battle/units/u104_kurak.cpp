#include "battle/units/u104_kurak.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/zub_follow_actions.h"
#include "toolkit/zub_utils.h"

namespace {

// Points per second of the charge, and the step back that ends it.
constexpr float kKurakChargeSpeed = 1000.0f;
constexpr float kKurakStepBack = 50.0f;
constexpr float kKurakStepBackSeconds = 0.1f;
constexpr float kKurakTrailExtra = 0.1f;

}  // namespace

void U104_Kurak::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    preloadSounds();
}

void U104_Kurak::removeCharacter() {
    Character::removeCharacter();
    unloadSounds();
}

std::vector<std::string> U104_Kurak::soundFiles() const {
    return soundsOf({"attack", "skill1_1", "skill2_2", "skill3"});
}

void U104_Kurak::attack_Hit() { skill_steps::meleeAttack(*this); }

void U104_Kurak::skill1_Start(int) { skill_steps::skillDash(*this); }

void U104_Kurak::skill1_Hit(int n) {
    skill_steps::targetHit(*this, n);
    skill_steps::selfEffect(*this, n);
}

void U104_Kurak::skill2_Start(int n) {
    Character* target = getActionTarget();
    if (!skill_steps::alive(target)) {
        skill2_End(n);
        return;
    }
    // The looping animation never ends the skill: the step back does.
    setState(static_cast<STATE>(n + 1));
    if (spine != nullptr) spine->setAnimation(kAnimationTrack, aniSkill2, true);
    chargeAngle = ZubUtils::getRotate(getPosition(), target->getPosition(), false);
    const float seconds = getPosition().distance(target->getPosition()) / kKurakChargeSpeed;
    runAction(platform::Sequence::create(
        ZubNode::ZubFollowMove::create(seconds, target, false, platform::Vec2(0.0f, 0.0f), 0.0f),
        platform::CallFunc::create([this, n] { skill2_Hit(n); })));
    if (ActiveSkill* trail = skill_steps::effectNodeAsPlaced(*this, n, getPosition(), "skill_2_effect", true)) {
        trail->setFollowTarget(this, 5);
        trail->lifeTime = seconds + kKurakTrailExtra;
    }
}

void U104_Kurak::skill2_Hit(int n) {
    if (Character* target = getActionTarget(); skill_steps::alive(target)) {
        skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK);
        skill_steps::areaHitWithDash(*this, n);
    }
    skill_steps::selfEffect(*this, n);
    const platform::Vec2 back = ZubUtils::getPosition(getPosition(), chargeAngle - 180.0f, kKurakStepBack, false);
    runAction(platform::Sequence::create(platform::MoveTo::create(kKurakStepBackSeconds, back),
                                         platform::CallFunc::create([this] { skill2_End(2); })));
}

void U104_Kurak::skill2_End(int n) {
    idle(true);
    hideSkillRange(n, false);
    if (isSupporter()) goOutView();
}

void U104_Kurak::skill3_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U104_Kurak::skill3_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}
