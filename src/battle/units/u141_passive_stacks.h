#pragma once
#include "battle/character.h"

// The two passive stack counters of the heroes 141 to 145: their attack hits feed them while
// the passive skills 4 and 5 are learned, up to 20 each, and their skills spend them.
namespace passive_stacks {

constexpr int kMostStacks = 20;

// One attack hit: each counter whose passive slot has a level grows by 1, up to the cap.
void feed(const Character& hero, int& first, int& second);
// The end of skill n hands P5 × second out as the effect to every living ally other than the
// hero, for skill n's first effect time; then `second` is 0.
void handOver(Character& hero, int n, E_CHARACTER_EFFECT kind, int& second);
// P4 and P5: the passive slots' values as the hero's branch gives them (0 for a supporter).
float slotFour(Character& hero);
float slotFive(Character& hero);

}  // namespace passive_stacks
