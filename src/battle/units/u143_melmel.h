#pragma once
#include "battle/unit.h"

// The hero Melmel; its attacks and skills build on the hero base.
class U143_Melmel : public Unit {
public:
    U143_Melmel() = default;

    // The chance that a hit on it misses.
    virtual float getPassiveStack2Val() const { return 0.0f; }
    // Cleared when its stack buff and its dodge end.
    int firstStack = 0;
    int passiveStack2 = 0;

    const char* getTypeName() const override { return "U143_Melmel"; }
};
