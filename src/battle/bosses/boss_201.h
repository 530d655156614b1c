#pragma once
#include "battle/boss.h"

// The boss of resource 201; its skills build on the boss base.
class Boss_201 : public Boss {
public:
    Boss_201() = default;

    const char* getTypeName() const override { return "Boss_201"; }
};
