#pragma once
#include "battle/boss.h"

// The boss of resource 3011; its skills build on the boss base.
class Boss_3011 : public Boss {
public:
    Boss_3011() = default;

    const char* getTypeName() const override { return "Boss_3011"; }
};
