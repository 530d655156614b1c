#pragma once
#include "battle/bosses/boss_shapes.h"

// The boss of resource 3012: its one skill strikes around itself after a short warning.
class Boss_3012 : public ShapedBoss {
public:
    Boss_3012() = default;

    const char* getTypeName() const override { return "Boss_3012"; }

protected:
    int bossNumber() const override { return 3012; }
    SKILL_SHAPE skillShape(int n) const override { return n == 1 ? SHAPE_AROUND_BOSS : SHAPE_NONE; }
};
