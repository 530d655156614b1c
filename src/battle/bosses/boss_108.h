#pragma once
#include "battle/boss.h"

// The boss of resource 108; its skills build on the boss base.
class Boss_108 : public Boss {
public:
    Boss_108() = default;

    const char* getTypeName() const override { return "Boss_108"; }
};
