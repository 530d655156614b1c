#pragma once
#include "battle/unit.h"

// The hero Cosmos; its attacks and skills build on the hero base.
class U145_Cosmos : public Unit {
public:
    U145_Cosmos() = default;

    const char* getTypeName() const override { return "U145_Cosmos"; }
};
