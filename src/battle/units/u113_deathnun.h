#pragma once
#include "battle/unit.h"

// The hero DeathNun; its attacks and skills build on the hero base.
class U113_DeathNun : public Unit {
public:
    U113_DeathNun() = default;

    const char* getTypeName() const override { return "U113_DeathNun"; }
};
