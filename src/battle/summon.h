#pragma once
#include "battle/character.h"

// A unit summoned by a hero's skill; it fights for its owner.
class Summon : public Character {
public:
    Summon() = default;

    // The owner's critical rolls stand for the summon's.
    virtual bool isCritical(Character* defender) { return Character::isCritical(defender, 0.0f); }
    virtual double getCriticalDamage(Character* defender) { return Character::getCriticalDamage(defender, 0.0f); }
    using Character::getCriticalDamage;
    using Character::isCritical;

    const char* getTypeName() const override { return "Summon"; }
};
