#pragma once
#include "battle/bosses/boss_shapes.h"

// The boss of resource 308: its one skill strikes where its target stands.
class Boss_308 : public ShapedBoss {
public:
    Boss_308() = default;

    const char* getTypeName() const override { return "Boss_308"; }

protected:
    int bossNumber() const override { return 308; }
    SKILL_SHAPE skillShape(int n) const override { return n == 1 ? SHAPE_AT_TARGET : SHAPE_NONE; }
};
