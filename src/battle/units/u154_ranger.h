#pragma once
#include "battle/unit.h"

// The hero Ranger; its attacks and skills build on the hero base.
class U154_Ranger : public Unit {
public:
    U154_Ranger() = default;

    const char* getTypeName() const override { return "U154_Ranger"; }
};
