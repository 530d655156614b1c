#pragma once
#include "battle/unit.h"

// The hero Sharktus; its attacks and skills build on the hero base.
class U131_Sharktus : public Unit {
public:
    U131_Sharktus() = default;

    const char* getTypeName() const override { return "U131_Sharktus"; }
};
