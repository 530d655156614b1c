#pragma once
#include "battle/boss.h"

// The boss of resource 30005; its skills build on the boss base.
class Boss_30005 : public Boss {
public:
    Boss_30005() = default;

    const char* getTypeName() const override { return "Boss_30005"; }

    // The fight's phase, 0..3; its health bar changes colour with it.
    int phase = 0;
};
