#pragma once
#include "battle/boss.h"

// The boss of resource 104; its skills build on the boss base.
class Boss_104 : public Boss {
public:
    Boss_104() = default;

    const char* getTypeName() const override { return "Boss_104"; }
};
