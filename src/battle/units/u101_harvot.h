#pragma once
#include "battle/unit.h"

// The hero Harvot; its attacks and skills build on the hero base.
class U101_Harvot : public Unit {
public:
    U101_Harvot() = default;

    const char* getTypeName() const override { return "U101_Harvot"; }
};
