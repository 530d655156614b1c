#pragma once
#include "battle/unit.h"

// The hero Truga; its attacks and skills build on the hero base.
class U119_Truga : public Unit {
public:
    U119_Truga() = default;

    const char* getTypeName() const override { return "U119_Truga"; }
};
