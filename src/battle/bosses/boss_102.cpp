/*
 * Plays a binding web shot, a two-part leap and a worn buff. The leap moves the skeleton inside
 * the boss node, and its second part lays the marker that the later skill 2 hit reads. The buff
 * uses a skill 3 node that is moved onto the skeleton once, at setup, and is then shown again at
 * every cast.
 */
#include "battle/bosses/boss_102.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton_animation.h"

namespace {

constexpr auto kBoss102Web = static_cast<ThrowObject::TYPE>(38);
constexpr float kBoss102LeapHeight = 300.0f;
constexpr float kBoss102LeapSeconds = 0.2f;

}  // namespace

void Boss_102::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setSkillEffectPosition(3, platform::Vec2(0.0f, 0.0f));
    if (ActiveSkill* node = getActiveSkill(3); node != nullptr && spine != nullptr) {
        // The reference is taken before removeFromParent, which could otherwise free the node
        // before the skeleton adopts it. As a child it is also scaled by the skeleton, hence its
        // own scale of 1.
        buffNode = node;
        node->removeFromParent();
        node->setScale(1.0f);
        spine->addChild(node);
        // Worn rather than following, it still goes out with the boss's buff.
        node->wearer = this;
    }
}

std::vector<std::string> Boss_102::soundFiles() const {
    return soundsOf(102, {"attack", "skill_A", "skill_B1", "skill_B2", "skill_C"});
}

void Boss_102::skill1_Hit(int n) {
    Character* target = getActionTarget();
    if (!skill_steps::alive(target)) return;
    const platform::RefPtr<Boss_102> self(this);
    ThrowObject* shot = skill_steps::projectile(*this, kBoss102Web, getSkillEffectPosition(1), target, "ball", "",
                                                [self, n](Character* arrived) {
                                                    // A shot that reaches nobody passes null and does
                                                    // nothing.
                                                    if (arrived == nullptr) return;
                                                    skill_steps::damage(*self.get(), n, arrived);
                                                    skill_steps::effect(*self.get(), n, arrived);
                                                    self->statusMark(n, arrived, arrived->getContentSize().height * 0.5f,
                                                                     "web");
                                                });
    if (shot != nullptr) shot->setScale(getSpineScale());
}

// Step 1 is the rise and any other step is the landing. Both take 0.2 seconds for 300 units.
void Boss_102::skill2_Ani(int n, int k) {
    if (spine == nullptr) return;
    if (k == 1) {
        // The skeleton leaps; the boss's own position stays for the marker and the hits.
        spine->runAction(platform::MoveTo::create(kBoss102LeapSeconds, platform::Vec2(0.0f, kBoss102LeapHeight)));
        return;
    }
    const Character* target = getActionTarget();
    if (target != nullptr && !skill_steps::alive(target)) setPosition(target->getPosition());
    spine->runAction(platform::MoveTo::create(kBoss102LeapSeconds, platform::Vec2(0.0f, 0.0f)));
    // Laid last, at the position the boss has by then, so that skill2_Hit strikes around the place
    // where it comes down.
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
}

void Boss_102::skill2_Hit(int n) { skill_steps::areaHit(*this, n, true); }

void Boss_102::skill3_Hit(int n) {
    // Without the node the buff just goes unseen: the effect at the end is applied either way.
    if (buffNode) {
        buffNode->setVisible(true);
        const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
        // Sets which effect the picture belongs to and how long it lasts; a missing record or
        // skill gives 0 for both.
        buffNode->followEffect = static_cast<E_CHARACTER_EFFECT>(skill != nullptr ? skill->getEffectType(1) : 0);
        buffNode->lifeTime = info != nullptr ? info->getSkillEffectTime(n, 1) : 0.0f;
        buffNode->play("buff", true);
    }
    skill_steps::selfEffect(*this, n);
}
