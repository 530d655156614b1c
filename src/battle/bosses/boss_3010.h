#pragma once
#include "battle/boss.h"

// The boss of resource 3010; its skills build on the boss base.
class Boss_3010 : public Boss {
public:
    Boss_3010() = default;

    const char* getTypeName() const override { return "Boss_3010"; }
};
