#pragma once
#include "battle/boss.h"

// The boss of resource 109; its skills build on the boss base.
class Boss_109 : public Boss {
public:
    Boss_109() = default;

    const char* getTypeName() const override { return "Boss_109"; }
};
