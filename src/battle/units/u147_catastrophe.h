#pragma once
#include "battle/unit.h"

// The hero Catastrophe; its attacks and skills build on the hero base.
class U147_Catastrophe : public Unit {
public:
    U147_Catastrophe() = default;

    const char* getTypeName() const override { return "U147_Catastrophe"; }
};
