/*
 * Deals its damage on arrival, at once or on landing: skill 1 bursts where its ball arrives, skill
 * 2 strikes its target directly, and skill 3 strikes around the boss after a leap. Skill 2 also
 * keeps a stack between casts. The count is in stackCount, and the one it belongs to is known from
 * whom stackNode follows, so the two must change together.
 */
#include "battle/bosses/boss_1010.h"

#include <algorithm>

#include "battle/effect_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/actions/actions.h"
#include "toolkit/zub_follow_actions.h"

namespace {

constexpr int kBoss1010StackMax = 3;
constexpr float kBoss1010StackSeconds = 9999.0f;
constexpr float kBoss1010BurstSeconds = 0.5f;
constexpr float kBoss1010LeapSeconds = 0.63f;
constexpr float kBoss1010MarkScales[] = {1.125f, 2.7f, 4.5f};

// The first effect of the kind on the actor, whoever cast it; null for none.
EffectSkill* boss1010FirstOfKind(Character& actor, E_CHARACTER_EFFECT kind) {
    for (EffectSkill* one : actor.effects) {
        if (one->isActive() && one->effect == kind) return one;
    }
    return nullptr;
}

}  // namespace

void Boss_1010::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setSkillEffectPosition(1, platform::Vec2(15.4f, 35.0f));
    stackCount = 0;
    // The mark is fetched once and reused for every stack; it stays hidden until skill 2 first
    // hits.
    stackNode = getActiveSkill(2);
    if (stackNode) stackNode->setVisible(false);
}

std::vector<std::string> Boss_1010::soundFiles() const {
    return soundsOf(1010, {"attack", "skill_1", "skill_2", "skill_3"});
}

void Boss_1010::skill1_Hit(int n) {
    const platform::RefPtr<Boss_1010> self(this);
    skill_steps::projectile(*this, ThrowObject::TYPE_SKILL_TURNED, getSkillEffectPosition(1), getActionTarget(),
                            "jellyball", "jellyhit", [self, n](Character* arrived) {
                                if (arrived == nullptr) return;
                                // The area hit works on the marker, so the marker has to be at the
                                // arrival point first.
                                skill_steps::circleMarker(*self.get(), n, arrived->getPosition(), SKILLRANGE_ATTACK,
                                                          kBoss1010BurstSeconds);
                                skill_steps::areaHit(*self.get(), n, true);
                            });
}

void Boss_1010::skill2_Hit(int n) {
    // Held for the whole method, since the damage below may kill the target while later lines
    // still use it.
    const platform::RefPtr<Character> target(getActionTarget());
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    const auto first = static_cast<E_CHARACTER_EFFECT>(skill != nullptr ? skill->getEffectType(1) : 0);
    const auto second = static_cast<E_CHARACTER_EFFECT>(skill != nullptr ? skill->getEffectType(2) : 0);
    if (stackNode) stackNode->setVisible(true);
    // Read before the mark is moved further down, as this is the sole record of who had the stack.
    const platform::RefPtr<Character> previous(stackNode ? stackNode->getFollowTarget() : nullptr);
    if (previous.get() == target.get()) {
        // Hits on the same target count 1, 2, 3 and then stay at 3; a hit on another one starts
        // again at 1.
        stackCount = std::min(stackCount + 1, kBoss1010StackMax);
    } else {
        // The stack moves to the new target; the old one loses what this boss stacked on it.
        if (skill_steps::alive(previous.get())) {
            previous->clearEffectSkill(first, this, false);
            previous->clearEffectSkill(second, this, false);
        }
        stackCount = 1;
    }
    if (!target) return;
    skill_steps::damage(*this, n, target.get());
    // The effects are applied just when the first kind is absent. Later hits rewrite the values of
    // those already there, so the stack grows through its value and not through more effects.
    if (target->findEffectSkill(first).empty())
        target->applySkillEffect(this, n, platform::Vec2(0.0f, 0.0f), true, APPLY_ALL_ONCE, -1, -1, -1);
    const auto stacks = static_cast<float>(stackCount);
    // This must follow the applying step, which creates the effect on a first hit. The value is
    // the base times the stacks, so a base of 10 gives 10, 20 and 30, and the time is set anew on
    // each hit.
    if (EffectSkill* one = boss1010FirstOfKind(*target.get(), first))
        one->setData(this, first, kBoss1010StackSeconds, info->getSkillEffectValue(n, 1) * stacks, true);
    if (EffectSkill* one = boss1010FirstOfKind(*target.get(), second))
        one->setData(this, second, kBoss1010StackSeconds, info->getSkillEffectValue(n, 2) * stacks, true);
    if (!stackNode) return;
    stackNode->setFollowTarget(target.get(), 5);
    stackNode->setFollowAddPosition(platform::Vec2(0.0f, target->getContentSize().height * 0.5f));
    stackNode->followEffect = first;
    stackNode->lifeTime = kBoss1010StackSeconds;
    stackNode->play("debuff", true);
    stackNode->setIgnoreScaleX(true);
    // One stack gives scale 1.125, two 2.7 and three 4.5; the clamp keeps the index between 0 and
    // 2.
    stackNode->setScale(kBoss1010MarkScales[std::clamp(stackCount, 1, kBoss1010StackMax) - 1]);
}

void Boss_1010::skill3_Hit(int n) {
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    const int reach = skill != nullptr ? skill->getTargetRange() : 0;
    const Team chosen = getRangeInRandomEnemy(1, getPosition(), static_cast<float>(reach));
    // With no enemy in range there is neither a leap nor a landing strike.
    if (chosen.empty()) return;
    runAction(platform::Sequence::create(
        ZubNode::ZubFollowMove::create(kBoss1010LeapSeconds, chosen.at(0), false, platform::Vec2(0.0f, 0.0f), 0.0f),
        platform::CallFunc::create([this, n] { skill3_Hit2(n); })));
}

// Runs when the leap's move has finished, so the marker and the strike are centred on where the
// boss came down, not where it took off.
void Boss_1010::skill3_Hit2(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::areaHit(*this, n, true);
}
