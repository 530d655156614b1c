#pragma once
#include "battle/boss.h"

// The boss of resource 301; its skills build on the boss base.
class Boss_301 : public Boss {
public:
    Boss_301() = default;

    const char* getTypeName() const override { return "Boss_301"; }
};
