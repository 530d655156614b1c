#pragma once
#include "battle/unit.h"

// The hero Obel; its attacks and skills build on the hero base.
class U109_Obel : public Unit {
public:
    U109_Obel() = default;

    const char* getTypeName() const override { return "U109_Obel"; }
};
