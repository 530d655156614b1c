#pragma once
#include "battle/boss.h"

// The boss of resource 1010; its skills build on the boss base.
class Boss_1010 : public Boss {
public:
    Boss_1010() = default;

    const char* getTypeName() const override { return "Boss_1010"; }
};
