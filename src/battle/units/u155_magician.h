#pragma once
#include "battle/unit.h"

// The hero Magician; its attacks and skills build on the hero base.
class U155_Magician : public Unit {
public:
    U155_Magician() = default;

    const char* getTypeName() const override { return "U155_Magician"; }
};
