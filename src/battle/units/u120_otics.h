#pragma once
#include "battle/unit.h"

// The hero Otics; its attacks and skills build on the hero base.
class U120_Otics : public Unit {
public:
    U120_Otics() = default;

    const char* getTypeName() const override { return "U120_Otics"; }
};
