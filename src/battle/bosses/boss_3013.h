#pragma once
#include "battle/boss.h"

// The boss of resource 3013; its skills build on the boss base.
class Boss_3013 : public Boss {
public:
    Boss_3013() = default;

    const char* getTypeName() const override { return "Boss_3013"; }
};
