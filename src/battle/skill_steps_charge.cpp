/*
 * Provides steps that charging skills are put together from: a run at the action target, a move
 * back, an aimed effect node, area hits and the closing idle. The run and the move back are action
 * sequences on the caster, so the calls return at once and the skill goes on in the callback
 * passed in. The run writes the angle it was made at, and a later move back takes that angle to
 * retreat along the same line.
 */
#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/zub_follow_actions.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr float kChargeStepSpeed = 1000.0f;
constexpr float kChargeStepBack = 50.0f;
constexpr float kChargeStepBackSeconds = 0.1f;
constexpr float kChargeAimedDistance = 60.0f;

}  // namespace

namespace skill_steps {

namespace {

// The caster loops the animation and follows the living action target at the charge speed, then
// `arrived` runs; the seconds of the run, or below 0 (nothing started) without a living target.
float chargeRun(Character& caster, int n, const std::string& animation, float& angle, std::function<void()> arrived) {
    Character* target = caster.getActionTarget();
    // Checked before anything is changed: without a living target the state and `angle` stay as
    // they were and `arrived` is dropped uncalled.
    if (!alive(target)) return -1.0f;
    caster.setState(static_cast<CharacterNode::STATE>(n + 1));
    if (caster.spine != nullptr) caster.spine->setAnimation(CharacterNode::kAnimationTrack, animation, true);
    angle = ZubUtils::getRotate(caster.getPosition(), target->getPosition(), false);
    // The time is fixed at the start: 500 points away gives 0.5 seconds, even if the target moves
    // meanwhile.
    const float seconds = caster.getPosition().distance(target->getPosition()) / kChargeStepSpeed;
    caster.runAction(platform::Sequence::create(
        ZubNode::ZubFollowMove::create(seconds, target, false, platform::Vec2(0.0f, 0.0f), 0.0f),
        platform::CallFunc::create(std::move(arrived))));
    return seconds;
}

}  // namespace

bool charge(Character& caster, int n, const std::string& animation, float& angle, std::function<void()> arrived) {
    // A run of 0 seconds, from a caster already standing on its target, still counts as started.
    return chargeRun(caster, n, animation, angle, std::move(arrived)) >= 0.0f;
}

float charge(Character& caster, int n, float& chargeAngle, std::function<void()> arrived) {
    if (n < 1 || n > 3) return -1.0f;
    // The skill's own animation loops, so that its end never ends the skill.
    const std::string& animation = n == 1 ? caster.aniSkill1 : n == 2 ? caster.aniSkill2 : caster.aniSkill3;
    return chargeRun(caster, n, animation, chargeAngle, std::move(arrived));
}

void stepBack(Character& caster, float angle, std::function<void()> then) {
    stepBack(caster, angle, kChargeStepBack, std::move(then));
}

void stepBack(Character& caster, float chargeAngle, float distance, std::function<void()> done) {
    // Turning by 180 reverses the charge: an angle of 30 becomes -150. The time is the same for
    // any distance, so 50 points go at 500 a second and 100 points at 1000.
    const platform::Vec2 back = ZubUtils::getPosition(caster.getPosition(), chargeAngle - 180.0f, distance, false);
    caster.runAction(platform::Sequence::create(platform::MoveTo::create(kChargeStepBackSeconds, back),
                                                platform::CallFunc::create(std::move(done))));
}

ActiveSkill* markerAimedNode(Character& caster, int n, const std::string& animation) {
    // Keeps n - 1 inside the three markers, 0 to 2.
    if (n < 1 || n > 3) return nullptr;
    const platform::Node* marker = caster.skillRangeMarker[static_cast<std::size_t>(n - 1)];
    // Without a marker the node is placed and turned as for rotation 0.
    const float rotation = marker != nullptr ? marker->getRotation() : 0.0f;
    const platform::Vec2 at = ZubUtils::getPosition(caster.getPosition(), rotation, kChargeAimedDistance, false);
    ActiveSkill* node = effectNodeAsPlaced(caster, n, at, animation);
    if (node == nullptr) return nullptr;
    node->setRotation(rotation);
    scaleByRange(caster, node);
    return node;
}

void endWithIdle(Character& caster, int n) {
    caster.idle(true);
    caster.hideSkillRange(n, false);
    if (caster.isSupporter()) caster.goOutView();
}

void areaHitWithDash(Character& caster, int n) {
    // Held in a local so that the loop does not depend on what the hits do to the field.
    const Character::Team enemies = caster.getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        damage(caster, n, enemy);
        effect(caster, n, enemy);
        enemy->dashHit();
    }
}

platform::Vec2 weakestAllyPoint(Character& caster) {
    const Character::Team allies = caster.getLowHpAlly();
    // With no ally listed the caster's own place stands in, so callers get a usable point either
    // way.
    return allies.empty() ? caster.getPosition() : allies.front()->getPosition();
}

}  // namespace skill_steps
