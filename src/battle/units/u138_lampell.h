#pragma once
#include "battle/unit.h"

// The hero Lampell; its attacks and skills build on the hero base.
class U138_Lampell : public Unit {
public:
    U138_Lampell() = default;

    const char* getTypeName() const override { return "U138_Lampell"; }
};
