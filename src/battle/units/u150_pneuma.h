#pragma once
#include "battle/unit.h"

// The hero Pneuma; its attacks and skills build on the hero base.
class U150_Pneuma : public Unit {
public:
    U150_Pneuma() = default;

    const char* getTypeName() const override { return "U150_Pneuma"; }
};
