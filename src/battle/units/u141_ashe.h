#pragma once
#include "battle/unit.h"

// The hero Ashe; its attacks and skills build on the hero base.
class U141_Ashe : public Unit {
public:
    U141_Ashe() = default;

    const char* getTypeName() const override { return "U141_Ashe"; }
};
