#pragma once
#include "battle/boss.h"

// The boss of resource 304; its skills build on the boss base.
class Boss_304 : public Boss {
public:
    Boss_304() = default;

    const char* getTypeName() const override { return "Boss_304"; }
};
