#pragma once
#include "battle/unit.h"

// The hero Bormic; its attacks and skills build on the hero base.
class U201_Bormic : public Unit {
public:
    U201_Bormic() = default;

    const char* getTypeName() const override { return "U201_Bormic"; }
};
