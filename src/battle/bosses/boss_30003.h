#pragma once
#include "battle/boss.h"

// The boss of resource 30003; its skills build on the boss base.
class Boss_30003 : public Boss {
public:
    Boss_30003() = default;

    const char* getTypeName() const override { return "Boss_30003"; }
};
