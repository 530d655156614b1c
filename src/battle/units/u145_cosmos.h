#pragma once
#include "battle/unit.h"

// The hero Cosmos; its attacks and skills build on the hero base.
class U145_Cosmos : public Unit {
public:
    U145_Cosmos() = default;

    // Its skill-5 value times its stack count: how much faster its cool times run.
    virtual float getPassiveStack2Val() const { return 0.0f; }

    const char* getTypeName() const override { return "U145_Cosmos"; }
};
