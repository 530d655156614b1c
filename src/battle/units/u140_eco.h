#pragma once
#include "battle/unit.h"

// The hero Eco; its attacks and skills build on the hero base.
class U140_Eco : public Unit {
public:
    U140_Eco() = default;

    const char* getTypeName() const override { return "U140_Eco"; }
};
