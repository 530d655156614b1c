#pragma once
#include "battle/boss.h"

// The boss of resource 204; its skills build on the boss base.
class Boss_204 : public Boss {
public:
    Boss_204() = default;

    const char* getTypeName() const override { return "Boss_204"; }
};
