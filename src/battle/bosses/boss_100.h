#pragma once
#include "battle/boss.h"

// The boss of resource 100; its skills build on the boss base.
class Boss_100 : public Boss {
public:
    Boss_100() = default;

    const char* getTypeName() const override { return "Boss_100"; }
};
