#pragma once
#include "battle/unit.h"

// The hero Aftermath; its attacks and skills build on the hero base.
class U146_Aftermath : public Unit {
public:
    U146_Aftermath() = default;

    const char* getTypeName() const override { return "U146_Aftermath"; }
};
