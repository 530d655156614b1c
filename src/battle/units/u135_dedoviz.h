#pragma once
#include "battle/unit.h"

// The hero Dedoviz; its attacks and skills build on the hero base.
class U135_Dedoviz : public Unit {
public:
    U135_Dedoviz() = default;

    const char* getTypeName() const override { return "U135_Dedoviz"; }
};
