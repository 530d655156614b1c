#pragma once
#include "battle/bosses/boss_shapes.h"

// The boss of resource 3010: its one skill strikes where its target stands.
class Boss_3010 : public ShapedBoss {
public:
    Boss_3010() = default;

    const char* getTypeName() const override { return "Boss_3010"; }

protected:
    int bossNumber() const override { return 3010; }
    SKILL_SHAPE skillShape(int n) const override { return n == 1 ? SHAPE_AT_TARGET : SHAPE_NONE; }
};
