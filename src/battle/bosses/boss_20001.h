#pragma once
#include "battle/boss.h"

// The boss of resource 20001; its skills build on the boss base.
class Boss_20001 : public Boss {
public:
    Boss_20001() = default;

    const char* getTypeName() const override { return "Boss_20001"; }
};
