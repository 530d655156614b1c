#pragma once
#include "battle/unit.h"

// The hero Luna; its attacks and skills build on the hero base.
class U137_Luna : public Unit {
public:
    U137_Luna() = default;

    const char* getTypeName() const override { return "U137_Luna"; }
};
