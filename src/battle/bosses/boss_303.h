#pragma once
#include "battle/boss.h"

// The boss of resource 303; its skills build on the boss base.
class Boss_303 : public Boss {
public:
    Boss_303() = default;

    const char* getTypeName() const override { return "Boss_303"; }
};
