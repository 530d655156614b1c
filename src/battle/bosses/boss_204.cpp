/*
 * Dashes at an enemy in two skills, each cut into stages that action callbacks join. Skill 1
 * chooses and dashes at its start, and skill1_Start2 then plays the blow that skill1_Hit turns
 * into damage. Skill 2 chooses at its start, dashes at its hit, strikes in skill2_Hit2 and steps
 * back before ending. The target is kept in actionTarget and the bearing in chargeAngle.
 */
#include "battle/bosses/boss_204.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/zub_follow_actions.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr float kBoss204DashSpeed = 1000.0f;
constexpr float kBoss204StopShort = 100.0f;
constexpr float kBoss204StepBack = 25.0f;
constexpr float kBoss204TrailExtra = 0.1f;

}  // namespace

void Boss_204::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setSkillEffectPosition(3, platform::Vec2(0.0f, 0.0f));
}

std::vector<std::string> Boss_204::soundFiles() const { return soundsOf(204, {"attack", "skill1", "skill2"}); }

bool Boss_204::chooseChargeTarget(int n) {
    const Team enemies = skill_steps::enemiesInReach(*this, n);
    if (enemies.empty()) {
        idle(true);
        return false;
    }
    actionTarget = enemies.at(0);
    changeDirection(getPosition(), actionTarget->getPosition());
    return true;
}

void Boss_204::skill1_Start(int n) {
    // On false the boss is already idling, so going on would put it back into a skill state with
    // no one to reach.
    if (!chooseChargeTarget(n)) return;
    Character* target = getActionTarget();
    setState(STATE_SKILL1);
    // Looped because the dash's length varies with the distance; skill1_Start2 replaces it with a
    // single play of the blow.
    if (spine != nullptr) spine->setAnimation(kAnimationTrack, "b204_skill_dash", true);
    chargeAngle = ZubUtils::getRotate(getPosition(), target->getPosition(), true);
    // A target 500 points away gives a dash of 0.5 seconds. The time is fixed here, even if the
    // target moves meanwhile.
    const float seconds = getPosition().distance(target->getPosition()) / kBoss204DashSpeed;
    runAction(platform::Sequence::create(
        ZubNode::ZubFollowMove::create(seconds, target, false, platform::Vec2(0.0f, 0.0f), kBoss204StopShort),
        platform::CallFunc::create([this, n] { skill1_Start2(n); })));
}

void Boss_204::skill1_Start2(int n) {
    setState(STATE_SKILL1);
    if (spine != nullptr) spine->setAnimation(kAnimationTrack, aniSkill1, false);
    // The target is asked for again at each stage, since it may be gone by the time the dash ends.
    if (Character* target = getActionTarget()) skill_steps::effect(*this, n, target);
}

void Boss_204::skill1_Hit(int n) {
    // The effects came with the landing.
    if (Character* target = getActionTarget()) skill_steps::damage(*this, n, target);
}

void Boss_204::skill2_Start(int n) { chooseChargeTarget(n); }

void Boss_204::skill2_Hit(int n) {
    setState(STATE_SKILL2);
    if (spine != nullptr) spine->setAnimation(kAnimationTrack, aniSkill2, true);
    Character* target = getActionTarget();
    // The looping animation never ends the skill; without a target to land on, end it now.
    if (!skill_steps::alive(target)) {
        skill2_End(n);
        return;
    }
    const float seconds = getPosition().distance(target->getPosition()) / kBoss204DashSpeed;
    // Taken before the dash, because this one runs right up to the target and the two positions
    // would then give no useful bearing for the step back.
    chargeAngle = ZubUtils::getRotate(getPosition(), target->getPosition(), true);
    runAction(platform::Sequence::create(
        ZubNode::ZubFollowMove::create(seconds, target, false, platform::Vec2(0.0f, 0.0f), 0.0f),
        platform::CallFunc::create([this, n] { skill2_Hit2(n); })));
    // The trail outlasts the move slightly: a dash of 0.5 seconds leaves it for 0.6.
    if (ActiveSkill* trail = skill_steps::followingNode(*this, n, "skill_dash_effect", true))
        trail->lifeTime = seconds + kBoss204TrailExtra;
}

void Boss_204::skill2_Hit2(int n) {
    Character* target = getActionTarget();
    // The target can die during the dash, and the skill must still be ended by hand.
    if (!skill_steps::alive(target)) {
        skill2_End(n);
        return;
    }
    skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK);
    const Team enemies = getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        skill_steps::damage(*this, n, enemy);
        skill_steps::effect(*this, n, enemy);
        if (ActiveSkill* mark =
                skill_steps::effectNode(*this, n, enemy->getPosition(), enemy->getLocalZOrder(), "skill_2_effect_hit"))
            mark->setScale(getSpineScale());
    }
    // The skill ends in the callback, so the boss idles only once it has moved back.
    skill_steps::stepBack(*this, chargeAngle, kBoss204StepBack, [this, n] { skill2_End(n); });
}

// All three ways out of the dash come here: no living target at the hit, none at the landing, and
// the finished step back.
void Boss_204::skill2_End(int n) {
    hideSkillRange(n, false);
    idle(true);
}

void Boss_204::skill3_Hit(int) {}
