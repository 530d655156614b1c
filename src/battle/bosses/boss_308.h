#pragma once
#include "battle/boss.h"

// The boss of resource 308; its skills build on the boss base.
class Boss_308 : public Boss {
public:
    Boss_308() = default;

    const char* getTypeName() const override { return "Boss_308"; }
};
