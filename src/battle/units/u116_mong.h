#pragma once
#include "battle/unit.h"

// The hero Mong; its attacks and skills build on the hero base.
class U116_Mong : public Unit {
public:
    U116_Mong() = default;

    const char* getTypeName() const override { return "U116_Mong"; }
};
