#pragma once
#include "battle/unit.h"

// The hero Kean; its attacks and skills build on the hero base.
class U126_Kean : public Unit {
public:
    U126_Kean() = default;

    const char* getTypeName() const override { return "U126_Kean"; }
};
