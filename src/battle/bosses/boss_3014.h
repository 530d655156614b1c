#pragma once
#include "battle/bosses/boss_shapes.h"

// The boss of resource 3014: its one skill strikes around itself after a short warning.
class Boss_3014 : public ShapedBoss {
public:
    Boss_3014() = default;

    const char* getTypeName() const override { return "Boss_3014"; }

protected:
    int bossNumber() const override { return 3014; }
    SKILL_SHAPE skillShape(int n) const override { return n == 1 ? SHAPE_AROUND_BOSS : SHAPE_NONE; }
};
