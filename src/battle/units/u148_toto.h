#pragma once
#include "battle/unit.h"

// The hero Toto; its attacks and skills build on the hero base.
class U148_Toto : public Unit {
public:
    U148_Toto() = default;

    const char* getTypeName() const override { return "U148_Toto"; }
};
