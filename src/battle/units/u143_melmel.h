#pragma once
#include "battle/unit.h"

// The hero Melmel; its attacks and skills build on the hero base.
class U143_Melmel : public Unit {
public:
    U143_Melmel() = default;

    const char* getTypeName() const override { return "U143_Melmel"; }
};
