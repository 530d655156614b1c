#pragma once
#include "battle/character.h"

class ActiveSkill;

// The dragon the heroes 136 to 140 may call at the end of skill 3: a chance of their fifth skill
// slot brings a skill-3 node playing "dragon", whose "hit" events strike with slot 5's range,
// angle, bonus and effects, and whose "sound" events play sounds.
namespace dragon_call {

enum class Strike {
    // Around the hero's remembered target position.
    Blast,
    // Slot 5's effects on the hero's own side.
    Blessing,
    // Over the skill-3 marker as it stood at the roll, allies included.
    Sweep,
};

// Rolls for the dragon; the dragon node when it came, else null.
ActiveSkill* roll(Character& hero, Strike strike);
// Slot 5's effects on x, again at every strike.
void slotFiveEffects(Character& hero, Character* x);

}  // namespace dragon_call
