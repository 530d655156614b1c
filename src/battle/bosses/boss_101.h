#pragma once
#include "battle/boss.h"

// The boss of resource 101; its skills build on the boss base.
class Boss_101 : public Boss {
public:
    Boss_101() = default;

    const char* getTypeName() const override { return "Boss_101"; }
};
