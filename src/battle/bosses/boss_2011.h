#pragma once
#include "battle/boss.h"

// The boss of resource 2011; its skills build on the boss base.
class Boss_2011 : public Boss {
public:
    Boss_2011() = default;

    const char* getTypeName() const override { return "Boss_2011"; }
};
