#pragma once
#include <string>

#include "battle/character.h"

class InfoEnforceSkill;
class InfoSkill;

// The steps the enforce heroes (156 to 160) share: a skill use past the hero's enforce period is
// enforced, plays the "_ex" visuals, adds its enforce record's effect and spreads skill 5.
namespace enforce_steps {

// The hero's record of skill n; null without one.
InfoSkill* skillOf(const Character& hero, int n);
// Skill n's enforce record while the enforce state is on; null otherwise or without one.
InfoEnforceSkill* enforceRecord(const Character& hero, int n);
// The animation name, with "_ex" while the enforce state is on.
std::string variant(const Character& hero, const std::string& name);
// The record's effect on x, its value scaled by the hero's level of skill n.
void enforceEffect(Character& hero, int n, InfoEnforceSkill* record, Character* x);
// One enemy of an enforced area hit: the damage the record raises, the hit, the skill's effects
// and, while enforced, the record's effect.
void enforcedHit(Character& hero, int n, InfoEnforceSkill* record, Character* enemy);
// The same on every enemy of skill n's circle marker as last placed.
void enforcedAreaHit(Character& hero, int n, InfoEnforceSkill* record);
// Skill 5's effects on every living member of the hero's own team list, while enforced.
void passiveSpread(Character& hero);
// The record's effect on every living member of the hero's own team list.
void enforceEffectOnTeam(Character& hero, int n, InfoEnforceSkill* record);
// The play time the hero's current body animation has reached; 1 s without one.
float bodyPlayTime(const Character& hero);

}  // namespace enforce_steps
