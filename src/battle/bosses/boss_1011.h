#pragma once
#include "battle/boss.h"

// The boss of resource 1011; its skills build on the boss base.
class Boss_1011 : public Boss {
public:
    Boss_1011() = default;

    const char* getTypeName() const override { return "Boss_1011"; }
};
