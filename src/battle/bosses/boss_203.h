#pragma once
#include "battle/boss.h"

// The boss of resource 203; its skills build on the boss base.
class Boss_203 : public Boss {
public:
    Boss_203() = default;

    const char* getTypeName() const override { return "Boss_203"; }
};
