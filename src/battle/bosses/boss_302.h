#pragma once
#include "battle/bosses/boss_shapes.h"

// The boss of resource 302: its first skill strikes where its target stands, its second where its
// target stood as the skill began.
class Boss_302 : public ShapedBoss {
public:
    Boss_302() = default;

    const char* getTypeName() const override { return "Boss_302"; }

protected:
    int bossNumber() const override { return 302; }
    SKILL_SHAPE skillShape(int n) const override {
        return n == 1 ? SHAPE_AT_TARGET : n == 2 ? SHAPE_MARKED_AT_START : SHAPE_NONE;
    }
};
