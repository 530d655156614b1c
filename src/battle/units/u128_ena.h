#pragma once
#include "battle/unit.h"

// The hero Ena; its attacks and skills build on the hero base.
class U128_Ena : public Unit {
public:
    U128_Ena() = default;

    const char* getTypeName() const override { return "U128_Ena"; }
};
