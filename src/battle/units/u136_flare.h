#pragma once
#include "battle/unit.h"

// The hero Flare; its attacks and skills build on the hero base.
class U136_Flare : public Unit {
public:
    U136_Flare() = default;

    const char* getTypeName() const override { return "U136_Flare"; }
};
