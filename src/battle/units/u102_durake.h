#pragma once
#include "battle/unit.h"

// The hero Durake; its attacks and skills build on the hero base.
class U102_Durake : public Unit {
public:
    U102_Durake() = default;

    const char* getTypeName() const override { return "U102_Durake"; }
};
