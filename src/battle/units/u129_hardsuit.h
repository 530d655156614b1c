#pragma once
#include "battle/unit.h"

// The hero HardSuit; its attacks and skills build on the hero base.
class U129_HardSuit : public Unit {
public:
    U129_HardSuit() = default;

    const char* getTypeName() const override { return "U129_HardSuit"; }
};
