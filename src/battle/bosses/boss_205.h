#pragma once
#include "battle/boss.h"

// The boss of resource 205; its skills build on the boss base.
class Boss_205 : public Boss {
public:
    Boss_205() = default;

    const char* getTypeName() const override { return "Boss_205"; }
};
