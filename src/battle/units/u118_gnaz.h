#pragma once
#include "battle/unit.h"

// The hero Gnaz; its attacks and skills build on the hero base.
class U118_Gnaz : public Unit {
public:
    U118_Gnaz() = default;

    const char* getTypeName() const override { return "U118_Gnaz"; }
};
