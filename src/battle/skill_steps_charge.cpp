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

bool charge(Character& caster, int n, const std::string& animation, float& angle, std::function<void()> arrived) {
    Character* target = caster.getActionTarget();
    if (!alive(target)) return false;
    caster.setState(static_cast<CharacterNode::STATE>(n + 1));
    if (caster.spine != nullptr) caster.spine->setAnimation(CharacterNode::kAnimationTrack, animation, true);
    angle = ZubUtils::getRotate(caster.getPosition(), target->getPosition(), false);
    const float seconds = caster.getPosition().distance(target->getPosition()) / kChargeStepSpeed;
    caster.runAction(platform::Sequence::create(
        ZubNode::ZubFollowMove::create(seconds, target, false, platform::Vec2(0.0f, 0.0f), 0.0f),
        platform::CallFunc::create(std::move(arrived))));
    return true;
}

void stepBack(Character& caster, float angle, std::function<void()> then) {
    const platform::Vec2 back = ZubUtils::getPosition(caster.getPosition(), angle - 180.0f, kChargeStepBack, false);
    caster.runAction(platform::Sequence::create(platform::MoveTo::create(kChargeStepBackSeconds, back),
                                                platform::CallFunc::create(std::move(then))));
}

ActiveSkill* markerAimedNode(Character& caster, int n, const std::string& animation) {
    if (n < 1 || n > 3) return nullptr;
    const platform::Node* marker = caster.skillRangeMarker[static_cast<std::size_t>(n - 1)];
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
    const Character::Team enemies = caster.getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        damage(caster, n, enemy);
        effect(caster, n, enemy);
        enemy->dashHit();
    }
}

platform::Vec2 weakestAllyPoint(Character& caster) {
    const Character::Team allies = caster.getLowHpAlly();
    return allies.empty() ? caster.getPosition() : allies.front()->getPosition();
}

}  // namespace skill_steps
