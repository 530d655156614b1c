#pragma once
#include "battle/boss.h"

// The boss of resource 307; its skills build on the boss base.
class Boss_307 : public Boss {
public:
    Boss_307() = default;

    const char* getTypeName() const override { return "Boss_307"; }
};
