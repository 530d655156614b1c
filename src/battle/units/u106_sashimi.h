#pragma once
#include "battle/unit.h"

// The hero Sashimi; its attacks and skills build on the hero base.
class U106_Sashimi : public Unit {
public:
    U106_Sashimi() = default;

    const char* getTypeName() const override { return "U106_Sashimi"; }
};
