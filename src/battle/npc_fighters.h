#pragma once
#include "battle/character.h"

// Fighters of a content that join the player's side: archers shoot, dealers strike up close.
// Nothing hurts them: every hit is ignored. Each lets go of its record when removed.
class NpcArcher : public Character {
public:
    NpcArcher() = default;
    void removeCharacter() override;
    void hit(Character*, int, double, bool, bool, bool) override {}
    void attack_Hit() override;
    const char* getTypeName() const override { return "NpcArcher"; }

};

class NpcDealer : public Character {
public:
    NpcDealer() = default;
    void removeCharacter() override;
    void hit(Character*, int, double, bool, bool, bool) override {}
    void attack_Hit() override;
    const char* getTypeName() const override { return "NpcDealer"; }

};
