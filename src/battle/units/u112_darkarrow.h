#pragma once
#include "battle/unit.h"

// The hero DarkArrow; its attacks and skills build on the hero base.
class U112_DarkArrow : public Unit {
public:
    U112_DarkArrow() = default;

    const char* getTypeName() const override { return "U112_DarkArrow"; }
};
