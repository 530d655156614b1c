#pragma once
#include "battle/unit.h"

// The hero Egnoil; its attacks and skills build on the hero base.
class U130_Egnoil : public Unit {
public:
    U130_Egnoil() = default;

    const char* getTypeName() const override { return "U130_Egnoil"; }
};
