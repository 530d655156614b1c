#pragma once
#include "battle/unit.h"

// The hero Michael; its attacks and skills build on the hero base.
class U108_Michael : public Unit {
public:
    U108_Michael() = default;

    const char* getTypeName() const override { return "U108_Michael"; }
};
