/*
 * Runs two area skills on animation events and one charge chained by callbacks. skill2_Start()
 * begins the charge, whose callback calls skill2_Hit(); that strikes, steps back and hands on to
 * skill2_End(), which returns the hero to idle. chargeAngle links the steps: charge() is handed
 * the field and stepBack() uses it later.
 */
#include "battle/units/u114_bender.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "platform/skeleton/skeleton_animation.h"

namespace {

constexpr float kBenderStepBack = 25.0f;

}  // namespace

void U114_Bender::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    // Posed once so that their first cast shows the first frame, not the set-up pose.
    const struct {
        int skill;
        const char* animation;
    } warmUps[] = {{2, "skill2_effect"}, {3, "skill3_roof"}};
    for (const auto& warm : warmUps) {
        ActiveSkill* node = getActiveSkill(warm.skill);
        if (node == nullptr) continue;
        node->setAnimation(1, warm.animation, false);
        // A step of zero seconds applies the pose without moving the animation on. The qualified
        // name calls the SkeletonAnimation version directly, even if ActiveSkill overrides it.
        node->platform::SkeletonAnimation::update(0.0f);
    }
}

std::vector<std::string> U114_Bender::soundFiles() const { return soundsOf({"attack", "skill1", "skill3"}); }

void U114_Bender::skill1_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U114_Bender::skill1_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}

void U114_Bender::skill2_Start(int n) {
    const float seconds = skill_steps::charge(*this, n, chargeAngle, [this, n] { skill2_Hit(n); });
    // A negative time is taken as a charge that did not begin, so the skill is ended here instead
    // of waiting for the callbacks, and no trail is shown.
    if (seconds < 0.0f) {
        skill2_End(n);
        return;
    }
    skill_steps::chargeTrail(*this, n, seconds, "skill2_effect");
}

void U114_Bender::skill2_Hit(int n) {
    skill_steps::chargeStrike(*this, n);
    skill_steps::selfEffect(*this, n);
    // The end is left to the callback, so the hero does not go idle before the move back is done.
    skill_steps::stepBack(*this, chargeAngle, kBenderStepBack, [this, n] { skill2_End(n); });
}

// Reached after the step back and also straight from a charge that did not begin, so it must not
// rely on a strike having happened.
void U114_Bender::skill2_End(int n) {
    hideSkillRange(n, false);
    idle(true);
    if (isSupporter()) goOutView();
}

void U114_Bender::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::scaleByRange(*this, skill_steps::followNode(*this, n, 5, "skill3_effect"));
}

void U114_Bender::skill3_Hit(int n) {
    if (ActiveSkill* roof = skill_steps::effectBoundNode(*this, n)) roof->play("skill3_roof", true);
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}
