#pragma once
#include "battle/unit.h"

// The hero Kargol; its attacks and skills build on the hero base.
class U122_Kargol : public Unit {
public:
    U122_Kargol() = default;

    const char* getTypeName() const override { return "U122_Kargol"; }
};
