#pragma once
#include "battle/unit.h"

// The hero Turtlequeen; its attacks and skills build on the hero base.
class U132_Turtlequeen : public Unit {
public:
    U132_Turtlequeen() = default;

    const char* getTypeName() const override { return "U132_Turtlequeen"; }
};
