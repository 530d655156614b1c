// An actor's pooled skill visuals, its artifact aura, the anchor points of its attack and skill
// effects and the short dash of a skill toward its action target.
#include "battle/active_skill.h"
#include "battle/character.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton_animation.h"

namespace {

constexpr float kActiveSkillScale = 2.25f;
constexpr int kActiveSkillZOrder = 2001;
constexpr float kActiveSkillDashSeconds = 0.2f;

// Guards the pool and offset arrays, which are indexed by skill - 1: skill 3 uses index 2, while
// skill 0 would turn into a huge index once cast to size_t.
bool activeSkillSlot(int skill) { return skill >= 1 && skill <= 3; }

}  // namespace

ActiveSkill* Character::createActiveSkill(int skill) {
    if (!activeSkillSlot(skill)) return nullptr;
    platform::SkeletonData* data = GameManager::GetSkillSpineData(info);
    if (data == nullptr) return nullptr;
    ActiveSkill* node = ActiveSkill::create(data);
    if (node == nullptr) return nullptr;
    // The qualified call skips any override in ActiveSkill and advances the animation by no time.
    node->SkeletonAnimation::update(0.0f);
    node->setScale(kActiveSkillScale);
    node->setVisible(false);
    // Both listeners capture bare pointers and keep nothing alive, so this actor has to outlive
    // every event the node raises.
    node->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
        skillEventListener(entry, event);
    });
    node->setCompleteListener([this, node](platform::TrackEntry* entry) { skillCompleteListener(entry, node); });
    node->setSkin(saveSkinName);
    node->setName("NOT_REMOVE_NAME");
    // Without a field the node still joins the pool below and is returned, but it has no parent
    // yet.
    if (field) field->addChild(node, kActiveSkillZOrder);
    activeSkills[static_cast<std::size_t>(skill - 1)].pushBack(node);
    return node;
}

// Visibility is the pool's only busy mark: the first hidden node is reused, and a new one is made
// when all are showing. The node comes back hidden, so until the caller shows it a second request
// for the same skill returns the same node.
ActiveSkill* Character::getActiveSkill(int skill) {
    if (!activeSkillSlot(skill)) return nullptr;
    ActiveSkill* found = nullptr;
    for (ActiveSkill* node : activeSkills[static_cast<std::size_t>(skill - 1)]) {
        if (!node->isVisible()) {
            found = node;
            break;
        }
    }
    if (found == nullptr) found = createActiveSkill(skill);
    if (found == nullptr) return nullptr;
    // A listener or watched effect a class set on this node stays for its later uses, until a
    // class sets it again.
    found->setScaleX(kActiveSkillScale);
    return found;
}

void Character::setCharacterAura(int grade) {
    if (grade == 0 || auraSpine == nullptr) return;
    const std::string name = GameManager::GetArtifactAnimation(info != nullptr ? info->getIdx() : 0, grade);
    // An empty name leaves whatever already plays on track 1 untouched.
    if (!name.empty()) auraSpine->setAnimation(1, name, true);
}

// The offset is scaled once, when stored: (40, 10) at spineScale 1.5 is kept as (60, 15). A later
// change of spineScale does not reach it until the offset is set again.
void Character::setAttackEffectPosition(const platform::Vec2& offset) { attackEffectPosition = offset * spineScale; }

void Character::setSkillEffectPosition(int skill, const platform::Vec2& offset) {
    if (!activeSkillSlot(skill)) return;
    skillEffectPosition[static_cast<std::size_t>(skill - 1)] = offset * spineScale;
}

// Offsets are stored for an actor facing right and mirrored on x otherwise. With (60, 15) and the
// actor at (200, 100), the anchor is (260, 115) facing right and (140, 115) facing left.
platform::Vec2 Character::effectAnchorOf(const platform::Vec2& offset) const {
    const float x = direction == DIRECTION_RIGHT ? offset.x : -offset.x;
    return getPosition() + platform::Vec2(x, offset.y);
}

platform::Vec2 Character::getAttackEffectPosition() const { return effectAnchorOf(attackEffectPosition); }

platform::Vec2 Character::getSkillEffectPosition(int skill) const {
    if (!activeSkillSlot(skill)) return getPosition();
    return effectAnchorOf(skillEffectPosition[static_cast<std::size_t>(skill - 1)]);
}

// When the actor may not dash or has no action target, this returns without running the callback.
void Character::moveSkillPosition(const std::function<void()>& callback) {
    if (place == PLACE_ARENA && !supporter) return;
    if (!actionTarget) return;
    const float range = info != nullptr ? info->getAttackRange() : 0.0f;
    const platform::Vec2 to = actionTarget->getPosition();
    // Stops one attack range short, on the side the actor comes from: with the target at x 500 and
    // range 120, an actor at 100 goes to 380 and one at 900 to 620. Equal x counts as coming from
    // the right.
    const float x = to.x - getPositionX() > 0.0f ? to.x - range : to.x + range;
    platform::FiniteTimeAction* dash = platform::MoveTo::create(kActiveSkillDashSeconds, platform::Vec2(x, to.y));
    if (callback) runAction(platform::Sequence::create(dash, platform::CallFunc::create(callback)));
    else runAction(dash);
}
