#pragma once
#include "battle/character.h"

// What the summoning heroes share: their summon made from a summon record and brought back by
// their summoning skill.
namespace hero_summons {

// A hidden, dead summon of the record fighting on the hero's side, owned by the hero and held
// in its summon list; a supporter hands it to its add-summon callback, anyone else leads it.
// Null (with a log line) when the table has no such record.
Character* make(Character& hero, int summonRecord);
// A summon that is not alive takes the hero's levels, skill n's slot-1 value as its summon
// rate, and comes back fighting 50 points to the hero's right. Living ones are left as they are.
void revive(Character& hero, Character* summon, int n);

}  // namespace hero_summons
