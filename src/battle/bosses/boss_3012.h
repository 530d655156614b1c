#pragma once
#include "battle/boss.h"

// The boss of resource 3012; its skills build on the boss base.
class Boss_3012 : public Boss {
public:
    Boss_3012() = default;

    const char* getTypeName() const override { return "Boss_3012"; }
};
