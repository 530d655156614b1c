#pragma once
#include "battle/boss.h"

// The boss of resource 206; its skills build on the boss base.
class Boss_206 : public Boss {
public:
    Boss_206() = default;

    const char* getTypeName() const override { return "Boss_206"; }
};
