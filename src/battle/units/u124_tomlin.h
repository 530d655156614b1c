#pragma once
#include "battle/unit.h"

// The hero Tomlin; its attacks and skills build on the hero base.
class U124_Tomlin : public Unit {
public:
    U124_Tomlin() = default;

    const char* getTypeName() const override { return "U124_Tomlin"; }
};
