#pragma once
#include "battle/boss.h"

// The boss of resource 30004; its skills build on the boss base.
class Boss_30004 : public Boss {
public:
    Boss_30004() = default;

    const char* getTypeName() const override { return "Boss_30004"; }
};
