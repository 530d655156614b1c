#pragma once
#include "battle/boss.h"

// The boss of resource 3015; its skills build on the boss base.
class Boss_3015 : public Boss {
public:
    Boss_3015() = default;

    const char* getTypeName() const override { return "Boss_3015"; }
};
