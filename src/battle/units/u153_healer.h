#pragma once
#include "battle/unit.h"

// The hero Healer; its attacks and skills build on the hero base.
class U153_Healer : public Unit {
public:
    U153_Healer() = default;

    const char* getTypeName() const override { return "U153_Healer"; }
};
