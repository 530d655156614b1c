#pragma once
#include "battle/boss.h"

// The boss of resource 10001; its skills build on the boss base.
class Boss_10001 : public Boss {
public:
    Boss_10001() = default;

    const char* getTypeName() const override { return "Boss_10001"; }
};
