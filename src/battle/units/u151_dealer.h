#pragma once
#include "battle/unit.h"

// The hero Dealer; its attacks and skills build on the hero base.
class U151_Dealer : public Unit {
public:
    U151_Dealer() = default;

    const char* getTypeName() const override { return "U151_Dealer"; }
};
