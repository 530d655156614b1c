#pragma once
#include "battle/unit.h"

// The hero Ceres; its attacks and skills build on the hero base.
class U139_Ceres : public Unit {
public:
    U139_Ceres() = default;

    const char* getTypeName() const override { return "U139_Ceres"; }
};
