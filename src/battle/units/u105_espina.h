#pragma once
#include "battle/unit.h"

// The hero Espina; its attacks and skills build on the hero base.
class U105_Espina : public Unit {
public:
    U105_Espina() = default;

    const char* getTypeName() const override { return "U105_Espina"; }
};
