#pragma once
#include "battle/bosses/boss_shapes.h"

// The boss of resource 309: its one skill strikes where its target stands.
class Boss_309 : public ShapedBoss {
public:
    Boss_309() = default;

    const char* getTypeName() const override { return "Boss_309"; }

protected:
    int bossNumber() const override { return 309; }
    SKILL_SHAPE skillShape(int n) const override { return n == 1 ? SHAPE_AT_TARGET : SHAPE_NONE; }
};
