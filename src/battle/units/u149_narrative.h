#pragma once
#include "battle/unit.h"

// The hero Narrative; its attacks and skills build on the hero base.
class U149_Narrative : public Unit {
public:
    U149_Narrative() = default;

    const char* getTypeName() const override { return "U149_Narrative"; }
};
