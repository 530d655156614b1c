#pragma once
#include "battle/boss.h"

// The boss of resource 202; its skills build on the boss base.
class Boss_202 : public Boss {
public:
    Boss_202() = default;

    const char* getTypeName() const override { return "Boss_202"; }
};
