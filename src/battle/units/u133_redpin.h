#pragma once
#include "battle/unit.h"

// The hero Redpin; its attacks and skills build on the hero base.
class U133_Redpin : public Unit {
public:
    U133_Redpin() = default;

    const char* getTypeName() const override { return "U133_Redpin"; }
};
