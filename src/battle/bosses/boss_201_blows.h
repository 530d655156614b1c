#pragma once
#include "battle/character.h"

// The blows bosses 201 and 206 share; each gives them its own looks.
namespace boss_201_blows {

// The look following the boss, then skill n's marker on it when asked.
void start(Character& boss, int n, const char* look, bool marker);
// The blow on the action target, after which the boss chooses its target afresh.
void blow(Character& boss, int n);

}  // namespace boss_201_blows
