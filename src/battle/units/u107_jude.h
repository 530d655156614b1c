#pragma once
#include "battle/unit.h"

// The hero Jude; its attacks and skills build on the hero base.
class U107_Jude : public Unit {
public:
    U107_Jude() = default;

    const char* getTypeName() const override { return "U107_Jude"; }
};
