#pragma once
#include "battle/unit.h"

// The hero Tanker; its attacks and skills build on the hero base.
class U152_Tanker : public Unit {
public:
    U152_Tanker() = default;

    const char* getTypeName() const override { return "U152_Tanker"; }
};
