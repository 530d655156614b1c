#pragma once
#include "battle/boss.h"

// The boss of resource 1012; its skills build on the boss base.
class Boss_1012 : public Boss {
public:
    Boss_1012() = default;

    const char* getTypeName() const override { return "Boss_1012"; }
};
