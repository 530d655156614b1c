#pragma once
#include "battle/boss.h"

// The boss of resource 309; its skills build on the boss base.
class Boss_309 : public Boss {
public:
    Boss_309() = default;

    const char* getTypeName() const override { return "Boss_309"; }
};
