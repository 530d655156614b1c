#pragma once
#include "battle/unit.h"

// The hero WhiteFlame; its attacks and skills build on the hero base.
class U115_WhiteFlame : public Unit {
public:
    U115_WhiteFlame() = default;

    const char* getTypeName() const override { return "U115_WhiteFlame"; }
};
