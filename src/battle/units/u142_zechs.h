#pragma once
#include "battle/unit.h"

// The hero Zechs; its attacks and skills build on the hero base.
class U142_Zechs : public Unit {
public:
    U142_Zechs() = default;

    const char* getTypeName() const override { return "U142_Zechs"; }
};
