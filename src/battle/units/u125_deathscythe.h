#pragma once
#include "battle/unit.h"

// The hero DeathScythe; its attacks and skills build on the hero base.
class U125_DeathScythe : public Unit {
public:
    U125_DeathScythe() = default;

    const char* getTypeName() const override { return "U125_DeathScythe"; }
};
