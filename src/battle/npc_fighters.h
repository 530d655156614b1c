#pragma once
#include "battle/character.h"

// Fighters of a content that join the player's side: archers shoot, dealers strike up close.
class NpcArcher : public Character {
public:
    NpcArcher() = default;
    const char* getTypeName() const override { return "NpcArcher"; }
};

class NpcDealer : public Character {
public:
    NpcDealer() = default;
    const char* getTypeName() const override { return "NpcDealer"; }
};
