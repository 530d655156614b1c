#pragma once
#include "battle/boss.h"

// The boss of resource 30002; its skills build on the boss base.
class Boss_30002 : public Boss {
public:
    Boss_30002() = default;

    const char* getTypeName() const override { return "Boss_30002"; }
};
