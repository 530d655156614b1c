#pragma once
#include "battle/boss.h"

// The boss of resource 207; its skills build on the boss base.
class Boss_207 : public Boss {
public:
    Boss_207() = default;

    const char* getTypeName() const override { return "Boss_207"; }
};
