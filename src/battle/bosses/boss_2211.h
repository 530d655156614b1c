#pragma once
#include "battle/boss.h"

// The boss of resource 2211; its skills build on the boss base.
class Boss_2211 : public Boss {
public:
    Boss_2211() = default;

    const char* getTypeName() const override { return "Boss_2211"; }
};
