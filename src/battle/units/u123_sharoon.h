#pragma once
#include "battle/unit.h"

// The hero Sharoon; its attacks and skills build on the hero base.
class U123_Sharoon : public Unit {
public:
    U123_Sharoon() = default;

    const char* getTypeName() const override { return "U123_Sharoon"; }
};
