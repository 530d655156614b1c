#pragma once
#include "battle/bosses/boss_shapes.h"

// The boss of resource 3015: its one skill strikes around itself after a short warning.
class Boss_3015 : public ShapedBoss {
public:
    Boss_3015() = default;

    const char* getTypeName() const override { return "Boss_3015"; }

protected:
    int bossNumber() const override { return 3015; }
    SKILL_SHAPE skillShape(int n) const override { return n == 1 ? SHAPE_AROUND_BOSS : SHAPE_NONE; }
};
