// The skill bookkeeping the behaviour reads: cool times, readiness and the enforce counter.
#include <algorithm>

#include "battle/character.h"
#include "battle/character_branch.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"

// Passes casts and skill values to the actor's branch, which must be set first, and clears what is
// kept between casts: each skill's affected actors and the enforce state.
void Character::skill1() { branch->skill(1); }
void Character::skill2() { branch->skill(2); }
void Character::skill3() { branch->skill(3); }

float Character::getSkillValue(E_CHARACTER_SKILL slot) { return branch->getSkillValue(slot); }

InfoSkill* Character::getInfoSkill(E_CHARACTER_SKILL slot) const { return info != nullptr ? info->getInfoSkill(slot) : nullptr; }

void Character::initSkillEffectApplyCharacter(int skill) {
    if (skill >= 1 && skill <= 3) skillEffectApplyCharacters[skill - 1].clear();
}

void Character::resetEnforceSkillCount() {
    // While the flag is off, a partly built count is kept.
    if (!enforceSkill) return;
    enforceSkill = false;
    enforceSkill2 = false;
    enforceSkillCount = 0;
}
