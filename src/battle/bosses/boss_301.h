#pragma once
#include "battle/bosses/boss_shapes.h"

// The boss of resource 301: its first skill strikes where its target stands, its second where its
// target stood as the skill began. It is also the class of every boss resource without one of its own.
class Boss_301 : public ShapedBoss {
public:
    Boss_301() = default;

    const char* getTypeName() const override { return "Boss_301"; }

protected:
    int bossNumber() const override { return 301; }
    SKILL_SHAPE skillShape(int n) const override {
        return n == 1 ? SHAPE_AT_TARGET : n == 2 ? SHAPE_MARKED_AT_START : SHAPE_NONE;
    }
};
