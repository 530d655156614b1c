// The aggro table: whom an actor turns to first.
#include "battle/character.h"

// The table is filled by hits and taunts; until an entry exists nobody ranks first.
Character* Character::getHighAggro() { return nullptr; }
