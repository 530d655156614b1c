#pragma once
#include "battle/boss.h"

// The boss of resource 306; its skills build on the boss base.
class Boss_306 : public Boss {
public:
    Boss_306() = default;

    const char* getTypeName() const override { return "Boss_306"; }
};
