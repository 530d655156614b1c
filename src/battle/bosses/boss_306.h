#pragma once
#include "battle/bosses/boss_shapes.h"

// The boss of resource 306: its one skill strikes where its target stands.
class Boss_306 : public ShapedBoss {
public:
    Boss_306() = default;

    const char* getTypeName() const override { return "Boss_306"; }

protected:
    int bossNumber() const override { return 306; }
    SKILL_SHAPE skillShape(int n) const override { return n == 1 ? SHAPE_AT_TARGET : SHAPE_NONE; }
};
