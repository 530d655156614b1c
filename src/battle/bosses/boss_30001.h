#pragma once
#include "battle/boss.h"

// The boss of resource 30001; its skills build on the boss base.
class Boss_30001 : public Boss {
public:
    Boss_30001() = default;

    const char* getTypeName() const override { return "Boss_30001"; }
};
