#pragma once
#include "battle/boss.h"

// The boss of resource 107; its skills build on the boss base.
class Boss_107 : public Boss {
public:
    Boss_107() = default;

    const char* getTypeName() const override { return "Boss_107"; }
};
