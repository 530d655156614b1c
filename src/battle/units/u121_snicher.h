#pragma once
#include "battle/unit.h"

// The hero Snicher; its attacks and skills build on the hero base.
class U121_Snicher : public Unit {
public:
    U121_Snicher() = default;

    const char* getTypeName() const override { return "U121_Snicher"; }
};
