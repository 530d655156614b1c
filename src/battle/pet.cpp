/*
 * Runs a pet's two jobs: walking behind a team-mate while idle, and laying its skill's effects on
 * targets picked at the hit event. The skill record's aim chooses the pool of targets, the pet's
 * own record how many.
 */
#include "battle/pet.h"

#include "battle/follow_step.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"

namespace {

constexpr int kPetAimsAllies = 1;
constexpr int kPetAimsEnemies = 2;
constexpr int kPetAimsDebuffedAllies = 3;
const platform::Vec2 kPetBehindLeader(-50.0f, -50.0f);

}  // namespace

void Pet::initCharacter(InfoCharacter* record) {
    Character::initCharacter(record);
    // A pet set up again forgets whom it followed; the next wait looks for a new one.
    followTarget = nullptr;
}

void Pet::skill1_Hit(int skill) {
    const platform::Vec2 origin;
    for (Character* to : getRandomTarget(skill)) to->applySkillEffect(this, skill, origin, false, APPLY_ALL_ONCE, -1, -1, -1);
}

Character::Team Pet::getRandomTarget(int skill) {
    if (info == nullptr) return {};
    const int count = info->getPetActiveSkillTargetCnt(0);
    const InfoSkill* record = info->getInfoSkill(skill);
    switch (record != nullptr ? record->getTargetAlly() : 0) {
        case kPetAimsAllies: return getRandomAlly(count);
        // A team target, when set, narrows the pick to its group.
        case kPetAimsEnemies: return getTeamTarget() != 0 ? getRandomTeamTargetGroup(count) : getRandomEnemy(count);
        case kPetAimsDebuffedAllies: return getRandomDebuffAlly(count);
        // An unknown aim or a missing skill record gives an empty team, so the hit does nothing.
        default: return {};
    }
}

void Pet::wait(float dt) {
    followTarget = companionFollowTarget(*this, followTarget.get());
    if (!followTarget) {
        idle(false);
        return;
    }
    if (!walkTowardGoal(*this, dt, followTarget->getPosition() + kPetBehindLeader, 1.0f)) idle(false);
}
