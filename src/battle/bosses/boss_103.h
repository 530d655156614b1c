#pragma once
#include "battle/boss.h"

// The boss of resource 103; its skills build on the boss base.
class Boss_103 : public Boss {
public:
    Boss_103() = default;

    const char* getTypeName() const override { return "Boss_103"; }
};
