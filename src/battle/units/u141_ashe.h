#pragma once
#include "battle/unit.h"

// The hero Ashe; its attacks and skills build on the hero base.
class U141_Ashe : public Unit {
public:
    U141_Ashe() = default;

    // The factor its stacks give its critical damage; 1 leaves it unchanged.
    virtual float getCriticalDmgIncStackVal() const { return 1.0f; }
    // Cleared when its splash buff ends.
    int stack = 0;

    const char* getTypeName() const override { return "U141_Ashe"; }
};
