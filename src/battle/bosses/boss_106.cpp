/*
 * Chains the steps of a charge and of a healing channel through actions and timers instead of
 * animation ends. For skill 1 the hit starts the run and its completion calls skill1_Hit2, which
 * strikes around the landing. For skill 3 the hit starts a repeating heal and a delay of the same
 * length, after which skill3_End returns the boss to idle. Skill 2 is a plain marker and hit.
 */
#include "battle/bosses/boss_106.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/zub_follow_actions.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kBoss106TickKey = "Boss_106::scheduleSkill3";
constexpr int kBoss106TrackTwo = 2;
constexpr float kBoss106ChargeSpeed = 1000.0f;
constexpr float kBoss106LandingMarkerSeconds = 0.5f;
constexpr float kBoss106StepBack = 50.0f;
constexpr int kBoss106Marked = 3;

}  // namespace

void Boss_106::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setSkillEffectPosition(3, platform::Vec2(0.0f, 0.0f));
}

std::vector<std::string> Boss_106::soundFiles() const {
    return soundsOf(106, {"attack", "skill_A", "skill_B", "skill_C1", "skill_C2"});
}

void Boss_106::skill1_Start(int) {
    // On track 2, so that the animation's end never ends the skill: the landing does.
    if (spine != nullptr) spine->clearTracks();
    setState(STATE_SKILL1);
    if (spine != nullptr) spine->setAnimation(kBoss106TrackTwo, "skill_1", false);
}

void Boss_106::skill1_Hit(int n) {
    Character* target = faceRandomEnemyInReach(n);
    if (target == nullptr) return;
    if (spine != nullptr) spine->setAnimation(kBoss106TrackTwo, "skill_1b", true);
    // Saved before the run, since at the landing the two positions nearly coincide and give no
    // useful bearing.
    chargeAngle = ZubUtils::getRotate(getPosition(), target->getPosition(), false);
    // Distance over speed keeps the pace constant: 500 units take 0.5 seconds.
    const float seconds = getPosition().distance(target->getPosition()) / kBoss106ChargeSpeed;
    // The landing is part of the boss's own action sequence, so stopping its actions during the
    // run drops the strike too.
    runAction(platform::Sequence::create(
        ZubNode::ZubFollowMove::create(seconds, target, false, platform::Vec2(0.0f, 0.0f), 0.0f),
        platform::CallFunc::create([this, n] { skill1_Hit2(n); })));
}

void Boss_106::skill1_Hit2(int n) {
    // The skill ends here. Clearing the tracks removes the looping run, then the landing animation
    // plays once with the idle loop queued behind it.
    setState(STATE_IDLE);
    if (spine != nullptr) {
        spine->clearTracks();
        spine->setAnimation(kAnimationTrack, "skill_1c", false);
        spine->addAnimation(kAnimationTrack, aniIdle, true, 0.0f);
    }
    const Character* target = getActionTarget();
    // The marker has to be in place before the range query below, which reads it. If the target is
    // gone the boss's own position serves.
    skill_steps::circleMarker(*this, n, target != nullptr ? target->getPosition() : getPosition(), SKILLRANGE_ATTACK,
                              kBoss106LandingMarkerSeconds);
    const Team enemies = getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        skill_steps::damage(*this, n, enemy);
        skill_steps::effect(*this, n, enemy);
        enemy->dashHit();
    }
    // Uses the bearing stored at the start of the run; the empty callback means nothing follows
    // the step.
    skill_steps::stepBack(*this, chargeAngle, kBoss106StepBack, [] {});
}

void Boss_106::skill2_Start(int n) { markerAtBoss(n); }

void Boss_106::skill2_Hit(int n) {
    const Team marked = getSkillRangeInRandomEnemy(kBoss106Marked, n);
    for (Character* x : marked) {
        skill_steps::damage(*this, n, x);
        skill_steps::effect(*this, n, x);
        ActiveSkill* mark = skill_steps::effectBoundNode(*this, n, x);
        // Damage and effect are already done, so a missing node costs just the picture.
        if (mark == nullptr) continue;
        mark->setFollowAddPosition(platform::Vec2(0.0f, 0.0f));
        mark->setAnimation(kBoss106TrackTwo, "skill_2_effect", false);
        // The loop replaces the opening at once.
        if (mark->setAnimation(kBoss106TrackTwo, "skill_2b_effect", true) == nullptr) mark->setVisible(false);
    }
}

// The opening plays on track 2 as in skill 1, and the skill lasts until skill3_End.
void Boss_106::skill3_Start(int) {
    if (spine != nullptr) spine->clearTracks();
    setState(STATE_SKILL3);
    if (spine != nullptr) spine->setAnimation(kBoss106TrackTwo, "skill_3", false);
}

void Boss_106::skill3_Hit(int n) {
    setState(STATE_SKILL3);
    if (spine != nullptr) spine->setAnimation(kBoss106TrackTwo, "skill_3b", true);
    // Tamed, the boss shares the effect with its whole side; otherwise, or without a record, it
    // keeps it to itself. The heal tick makes the same choice.
    if (info != nullptr && info->isZuvuvor()) {
        const Team side = teamOf(myTeam);
        for (Character* member : side) skill_steps::effect(*this, n, member);
    } else {
        skill_steps::selfEffect(*this, n);
    }
    const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
    scheduleSkillTick([this](float dt) { scheduleSkill3(dt); }, 1.0f, skill_steps::ticksOfTime(time), 0.0f,
                      kBoss106TickKey);
    // Timed from the same duration as the ticks. A duration of 0 ends the channel almost at once.
    runAction(platform::Sequence::create(platform::DelayTime::create(time),
                                         platform::CallFunc::create([this, n] { skill3_End(n); })));
}

void Boss_106::scheduleSkill3(float) {
    // Worked out afresh at each tick and without a target, so every member is offered the same
    // amount.
    const double amount = getSkillDamage(3, this, nullptr);
    if (info == nullptr || !info->isZuvuvor()) {
        heal(this, 3, amount, false);
        return;
    }
    const Team side = teamOf(myTeam);
    for (Character* member : side) member->heal(this, 3, amount, false);
}

void Boss_106::skill3_End(int) {
    // A boss that fell during the channel stays down.
    if (state == STATE_DIE) return;
    // The channel animation loops and would not end by itself, so it is cleared before the boss
    // goes idle.
    if (spine != nullptr) spine->clearTracks();
    idle(true);
}
