/*
 * Chains its charge through callbacks: the start plays the wind-up, the hit step picks an enemy
 * and runs at it, and the landing step strikes and steps back. chargeAngle carries the direction
 * from the run to the landing. Skill 2 strikes the circle placed at its start, and skill 3 brings
 * in a minion that slides out beside the boss before it idles.
 */
#include "battle/bosses/boss_1011.h"

#include "battle/skill_steps.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/zub_follow_actions.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kBoss1011Minion = 116;
constexpr float kBoss1011ChargeSpeed = 1000.0f;
constexpr float kBoss1011LandingSeconds = 0.5f;
constexpr float kBoss1011StepBack = 50.0f;
constexpr float kBoss1011ShockwaveSeconds = 4.25f;
constexpr float kBoss1011MinionSide = 20.0f;
constexpr float kBoss1011MinionDrop = 120.0f;
constexpr float kBoss1011SlideSide = 40.0f;
constexpr float kBoss1011SlideDrop = 100.0f;
constexpr float kBoss1011SlideSeconds = 0.2f;
constexpr int kBoss1011SideTrack = 2;

}  // namespace

std::vector<std::string> Boss_1011::soundFiles() const {
    return soundsOf(1011, {"attack", "skill_1", "skill_2", "skill_3"});
}

void Boss_1011::skill1_Start(int) {
    setState(STATE_SKILL1);
    if (spine == nullptr) return;
    spine->clearTracks();
    spine->setAnimation(kBoss1011SideTrack, "skill_1", false);
}

void Boss_1011::skill1_Hit(int n) {
    Character* target = faceRandomEnemyInReach(n);
    // With nobody in reach the boss has already been set idle, so the charge ends here.
    if (target == nullptr) return;
    if (spine != nullptr) spine->setAnimation(kBoss1011SideTrack, "skill_1_run", true);
    // Saved now because at the landing the boss is on its target, and the two positions no longer
    // give a direction.
    chargeAngle = ZubUtils::getRotate(getPosition(), target->getPosition(), false);
    // The time follows from the distance, which keeps the speed constant: 500 units away takes 0.5
    // seconds.
    const float seconds = getPosition().distance(target->getPosition()) / kBoss1011ChargeSpeed;
    runAction(platform::Sequence::create(
        ZubNode::ZubFollowMove::create(seconds, target, false, platform::Vec2(0.0f, 0.0f), 0.0f),
        platform::CallFunc::create([this, n] { skill1_Hit2(n); })));
}

void Boss_1011::skill1_Hit2(int n) {
    setState(STATE_IDLE);
    if (spine != nullptr) {
        // The looping run is on the side track, so setting the main track alone would leave it
        // playing over the landing.
        spine->clearTracks();
        spine->setAnimation(kAnimationTrack, "skill_1_end", false);
        spine->addAnimation(kAnimationTrack, aniIdle, true);
    }
    // The circle is shown at the landing point before the enemies in skill n's range are gathered.
    showSkillRangeCircle(n, SKILLRANGE_ATTACK, getPosition(), kBoss1011LandingSeconds, chargeAngle, 0.0f, 0.0f);
    const Team enemies = getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        skill_steps::damage(*this, n, enemy);
        skill_steps::effect(*this, n, enemy);
        enemy->dashHit();
    }
    skill_steps::stepBack(*this, chargeAngle, kBoss1011StepBack, [] {});
}

void Boss_1011::skill2_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK, kBoss1011ShockwaveSeconds);
}

void Boss_1011::skill2_Hit(int n) { skill_steps::areaHit(*this, n, true); }

void Boss_1011::skill3_Hit(int) {
    const platform::Rect box = getBoundingBox();
    const float side = getDirection() == DIRECTION_LEFT ? -1.0f : 1.0f;
    Character* minion = summonEntry(kBoss1011Minion, getPosition());
    if (minion == nullptr) return;
    minion->setDirection(DIRECTION_LEFT);
    minion->setLocalZOrder(getLocalZOrder() + 1);
    // Replaces the position given by the entry steps. With the box centred on (300, 200) and the
    // boss facing right, the minion starts at (320, 80) and slides to (360, -20); facing left, it
    // goes from 280 to 240 across.
    minion->setPosition(box.getMidX() + side * kBoss1011MinionSide, box.getMidY() - kBoss1011MinionDrop);
    minion->changeAnimation(STATE_MOVE, true);
    minion->setState(STATE_SKILL3);
    // Starts invisible so that the fade has something to bring in during the slide.
    minion->setOpacity(0);
    // The reference keeps the minion alive for the callback that ends its entry, when it leaves
    // the skill state for idle.
    const platform::RefPtr<Character> held(minion);
    minion->runAction(platform::Sequence::create(
        platform::Spawn::create(
            platform::FadeIn::create(kBoss1011SlideSeconds),
            platform::MoveBy::create(kBoss1011SlideSeconds, platform::Vec2(side * kBoss1011SlideSide, -kBoss1011SlideDrop))),
        platform::CallFunc::create([held] { held->idle(false); })));
}
