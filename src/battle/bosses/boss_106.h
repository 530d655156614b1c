#pragma once
#include "battle/boss.h"

// The boss of resource 106; its skills build on the boss base.
class Boss_106 : public Boss {
public:
    Boss_106() = default;

    const char* getTypeName() const override { return "Boss_106"; }
};
