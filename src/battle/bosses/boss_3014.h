#pragma once
#include "battle/boss.h"

// The boss of resource 3014; its skills build on the boss base.
class Boss_3014 : public Boss {
public:
    Boss_3014() = default;

    const char* getTypeName() const override { return "Boss_3014"; }
};
