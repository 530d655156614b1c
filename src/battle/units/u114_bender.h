#pragma once
#include "battle/unit.h"

// The hero Bender; its attacks and skills build on the hero base.
class U114_Bender : public Unit {
public:
    U114_Bender() = default;

    const char* getTypeName() const override { return "U114_Bender"; }
};
