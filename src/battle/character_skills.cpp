// The skill bookkeeping the behaviour reads: cool times, readiness and the enforce counter.
#include <algorithm>

#include "battle/character.h"
#include "battle/character_branch.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"

void Character::skill1() { branch->skill(1); }
void Character::skill2() { branch->skill(2); }
void Character::skill3() { branch->skill(3); }

float Character::getSkillValue(E_CHARACTER_SKILL slot) { return branch->getSkillValue(slot); }

bool Character::isSkillEnable(int skill) {
    if (skill < 1 || skill > 3 || info == nullptr || !skillUnlock[skill - 1]) return false;
    if (info->getInfoSkill(skill) == nullptr) return false;
    return skillCoolTime[skill - 1] >= getFullCoolTime(skill);
}

bool Character::isTargetSkillEnable(int skill, bool) {
    if (info == nullptr) return false;
    const InfoSkill* record = info->getInfoSkill(skill);
    if (record == nullptr) return false;
    return !record->isTargetSkill() || isTarget();
}

void Character::calculateCoolTime(float dt) {
    if (supporter) return;
    for (int skill = 1; skill <= 3; ++skill) {
        float& elapsed = skillCoolTime[skill - 1];
        elapsed = std::min(elapsed + dt, std::max(elapsed, getFullCoolTime(skill)));
    }
}

void Character::initSkillEffectApplyCharacter(int skill) {
    if (skill >= 1 && skill <= 3) skillEffectApplyCharacters[skill - 1].clear();
}

void Character::resetEnforceSkillCount() {
    enforceSkill = false;
    enforceSkill2 = false;
    enforceSkillCount = 0;
}
