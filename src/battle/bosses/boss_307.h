#pragma once
#include "battle/bosses/boss_shapes.h"

// The boss of resource 307: it throws its attack and its one skill as fireballs; the skill's
// burst strikes around whatever the fireball reached.
class Boss_307 : public ShapedBoss {
public:
    Boss_307() = default;

    void attack_Hit() override;
    void skill1_Start(int) override {}
    void skill1_Hit(int n) override;

    const char* getTypeName() const override { return "Boss_307"; }

protected:
    int bossNumber() const override { return 307; }
    SKILL_SHAPE skillShape(int) const override { return SHAPE_NONE; }
    void setUpEffects() override;
};
