#pragma once
#include "battle/boss.h"

// The boss of resource 102; its skills build on the boss base.
class Boss_102 : public Boss {
public:
    Boss_102() = default;

    const char* getTypeName() const override { return "Boss_102"; }
};
