#pragma once
#include "battle/unit.h"

// The hero SwordMaster; its attacks and skills build on the hero base.
class U111_SwordMaster : public Unit {
public:
    U111_SwordMaster() = default;

    const char* getTypeName() const override { return "U111_SwordMaster"; }
};
