#pragma once
#include "battle/boss.h"

// The boss of resource 305; its skills build on the boss base.
class Boss_305 : public Boss {
public:
    Boss_305() = default;

    const char* getTypeName() const override { return "Boss_305"; }
};
