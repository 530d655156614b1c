#pragma once
#include "battle/unit.h"

// The hero Zechs; its attacks and skills build on the hero base.
class U142_Zechs : public Unit {
public:
    U142_Zechs() = default;

    // Scales its defence and debuff resistance by its skill-5 value; cleared when its ally
    // debuff guard ends.
    int resistanceStack = 0;
    // Cleared when its damage share ends.
    int secondStack = 0;

    const char* getTypeName() const override { return "U142_Zechs"; }
};
