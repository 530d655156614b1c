/*
 * Keeps the arithmetic of two stack counters that the heroes own and pass in by reference: attack
 * hits raise them, and a skill's end turns the second into an effect on the allies.
 */
#include "battle/units/u141_passive_stacks.h"

#include <algorithm>

#include "battle/skill_steps.h"
#include "data/characters/info_character.h"

namespace passive_stacks {

void feed(const Character& hero, int& first, int& second) {
    const InfoCharacter* record = hero.getInfo();
    if (record == nullptr) return;
    if (record->getSkillLevel(4) >= 1) ++first;
    if (record->getSkillLevel(5) >= 1) ++second;
    // Capped after the increment, so a counter at 20 goes to 21 and back to 20 within the call.
    first = std::min(first, kMostStacks);
    second = std::min(second, kMostStacks);
}

float slotFour(Character& hero) { return hero.getSkillValue(E_CHARACTER_SKILL::SKILL4); }

float slotFive(Character& hero) { return hero.getSkillValue(E_CHARACTER_SKILL::SKILL5); }

void handOver(Character& hero, int n, E_CHARACTER_EFFECT kind, int& second) {
    const InfoCharacter* record = hero.getInfo();
    if (record != nullptr) {
        const float time = record->getSkillEffectTime(n, 1);
        // A slot value of 0.02 and 10 stacks hand out 0.2, the same amount to each ally.
        const double value = slotFive(hero) * static_cast<float>(second);
        const Character::Team side = Character::teamOf(hero.myTeam);
        for (Character* ally : side) {
            const InfoCharacter* own = ally->getInfo();
            // The hero is left out by comparing record indices, so an ally with the same index
            // gets nothing either.
            if (!skill_steps::alive(ally) || own == nullptr || own->getIdx() == record->getIdx()) continue;
            ally->addEffectSkill(&hero, kind, time, value, false);
        }
    }
    // Spent even when the hero has no record and nothing was handed out.
    second = 0;
}

}  // namespace passive_stacks
