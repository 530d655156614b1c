#pragma once
#include "battle/unit.h"

// The hero Io; its attacks and skills build on the hero base.
class U144_Io : public Unit {
public:
    U144_Io() = default;

    const char* getTypeName() const override { return "U144_Io"; }
};
