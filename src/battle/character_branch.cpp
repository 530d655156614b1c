/*
 * Carries an actor's skills from charging through casting to clean-up, with one behaviour for
 * regular actors and another for supporters. A cast passes a shared check of skill and target,
 * fixes the action target, turns the actor and then hands over to useSkill. Afterwards a regular
 * actor goes idle, while a supporter leaves the view. The state changed here lives on the owner,
 * and without an owner the calls do nothing.
 */
#include "battle/character_branch.h"

#include "battle/character.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/skeleton/skeleton_animation.h"

namespace {

constexpr int kBranchHealerClass = 5;

// Skills the owner can cast now.
bool branchCanCast(Character& owner, int n) { return owner.isSkillEnable(n) && owner.isTargetSkillEnable(n, false); }

}  // namespace

void CharacterBranch::resetCharacter() {
    if (owner == nullptr) return;
    // Arena and tower fights start with the skills half charged; everywhere else they are ready.
    const bool half = owner->getPlace() == CharacterNode::PLACE_ARENA || owner->getPlace() == CharacterNode::PLACE_TOWER;
    for (int n = 1; n <= 3; ++n) {
        const float full = owner->getFullCoolTime(n);
        // The full cooldown stands for ready, so a skill of 10 seconds starts at 5 when half
        // charged.
        owner->skillCoolTime[n - 1] = half ? full * 0.5f : full;
    }
}

void CharacterBranch::removeCharacter() {
    // The owner tells the battle of each summon only as a supporter.
    if (owner != nullptr) owner->removeAllSummons();
}

void CharacterBranch::skillEnd() {
    if (owner != nullptr) owner->changeAnimation(CharacterNode::STATE_IDLE, false);
}

void CharacterBranch::skill(int n) {
    if (owner == nullptr || !branchCanCast(*owner, n)) return;
    if (owner->isTarget()) {
        // Without a current target the cast still goes ahead and actionTarget stays as it was.
        owner->actionTarget = owner->target;
        owner->changeDirection(owner->getPosition(), owner->getTarget()->getPosition());
    }
    owner->useSkill(n);
}

float CharacterBranch::getSkillValue(E_CHARACTER_SKILL slot) {
    if (owner == nullptr || owner->getInfo() == nullptr) return 0.0f;
    return owner->getInfo()->getSkillValue(slot);
}

void CharacterBranchForSupporter::resetCharacter() {
    if (owner == nullptr) return;
    // Unlike the base version, the slots start from zero in every place.
    owner->skillCoolTime.fill(0.0f);
    if (owner->supporterSpine) {
        owner->supporterSpine->clearTrack(0);
        owner->supporterSpine->setVisible(false);
    }
    owner->supporterShowing = false;
    owner->supporterEnding = false;
}

void CharacterBranchForSupporter::removeCharacter() {
    if (owner == nullptr) return;
    owner->removeAllSummons();
    if (platform::SkeletonAnimation* circle = owner->supporterSpine) {
        if (circle->getCurrent(0) != nullptr) circle->clearTrack(0);
        circle->removeFromParent();
        // Dropping the pointer makes a later reset or removal skip the circle.
        owner->supporterSpine = nullptr;
    }
}

void CharacterBranchForSupporter::skillEnd() {
    if (owner != nullptr) owner->goOutView();
}

void CharacterBranchForSupporter::skill(int n) {
    if (owner == nullptr) return;
    if (!branchCanCast(*owner, n)) {
        // A supporter that cannot cast leaves instead of waiting.
        owner->goOutView();
        return;
    }
    if (owner->isTarget()) {
        owner->actionTarget = owner->target;
        owner->changeDirection(owner->getPosition(), owner->getTargetPos());
    }
    const InfoCharacter* info = owner->getInfo();
    const InfoSkill* record = info != nullptr ? info->getInfoSkill(n) : nullptr;
    // Walking is only for a targeted skill whose target is not yet attackable. Class 5, untargeted
    // skills and a missing skill record cast on the spot.
    const bool walksFirst = info != nullptr && info->getClassType() != kBranchHealerClass && record != nullptr &&
                            record->isTargetSkill() && !owner->isAttackEnable();
    if (!walksFirst) {
        owner->useSkill(n);
        return;
    }
    Character* supporter = owner;
    owner->moveSkillPosition([supporter, n] {
        // The check is repeated because the skill or its target may have become unavailable during
        // the dash; the supporter then leaves as it would have before it.
        if (branchCanCast(*supporter, n)) supporter->useSkill(n);
        else supporter->goOutView();
    });
}

float CharacterBranchForSupporter::getSkillValue(E_CHARACTER_SKILL slot) {
    // Supporters do not bring their passives.
    if (slot == E_CHARACTER_SKILL::SKILL4 || slot == E_CHARACTER_SKILL::SKILL5) return 0.0f;
    // Slots other than the two passives use the record's value unchanged.
    return CharacterBranch::getSkillValue(slot);
}
