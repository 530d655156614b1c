#pragma once
#include "battle/unit.h"

// The hero Hicks; its attacks and skills build on the hero base.
class U117_Hicks : public Unit {
public:
    U117_Hicks() = default;

    const char* getTypeName() const override { return "U117_Hicks"; }
};
