#pragma once
#include "battle/unit.h"

// The hero Rafael; its attacks and skills build on the hero base.
class U103_Rafael : public Unit {
public:
    U103_Rafael() = default;

    const char* getTypeName() const override { return "U103_Rafael"; }
};
