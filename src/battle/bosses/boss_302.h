#pragma once
#include "battle/boss.h"

// The boss of resource 302; its skills build on the boss base.
class Boss_302 : public Boss {
public:
    Boss_302() = default;

    const char* getTypeName() const override { return "Boss_302"; }
};
