#pragma once
#include "battle/boss.h"

// The boss of resource 105; its skills build on the boss base.
class Boss_105 : public Boss {
public:
    Boss_105() = default;

    const char* getTypeName() const override { return "Boss_105"; }
};
