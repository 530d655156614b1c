#pragma once
#include "battle/unit.h"

// The hero Sermalin; its attacks and skills build on the hero base.
class U134_Sermalin : public Unit {
public:
    U134_Sermalin() = default;

    const char* getTypeName() const override { return "U134_Sermalin"; }
};
