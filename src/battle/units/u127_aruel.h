#pragma once
#include "battle/unit.h"

// The hero Aruel; its attacks and skills build on the hero base.
class U127_Aruel : public Unit {
public:
    U127_Aruel() = default;

    const char* getTypeName() const override { return "U127_Aruel"; }
};
