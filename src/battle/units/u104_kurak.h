#pragma once
#include "battle/unit.h"

// The hero Kurak; its attacks and skills build on the hero base.
class U104_Kurak : public Unit {
public:
    U104_Kurak() = default;

    const char* getTypeName() const override { return "U104_Kurak"; }
};
