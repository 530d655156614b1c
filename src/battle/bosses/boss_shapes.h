#pragma once
#include "battle/boss.h"

// The base of the one- and two-skill bosses of the 300s: the attack and skill sounds of the
// class's number, and skills that differ only in where their marker stands and when it is shown.
class ShapedBoss : public Boss {
public:
    enum SKILL_SHAPE : std::int32_t {
        // The skill does nothing (its animation still plays).
        SHAPE_NONE = 0,
        // Marked and struck at once where the action target stands at the hit.
        SHAPE_AT_TARGET = 1,
        // Marked where the action target stood at the start, struck there at the hit.
        SHAPE_MARKED_AT_START = 2,
        // Marked around the boss for a short warning at the start, struck there at the hit.
        SHAPE_AROUND_BOSS = 3,
    };

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override { shapeStart(n); }
    void skill1_Hit(int n) override { shapeHit(n); }
    void skill2_Start(int n) override { shapeStart(n); }
    void skill2_Hit(int n) override { shapeHit(n); }
    void skill3_Start(int n) override { shapeStart(n); }
    void skill3_Hit(int n) override { shapeHit(n); }

    const char* getTypeName() const override { return "ShapedBoss"; }

protected:
    ShapedBoss() = default;

    // The number in the class's name and its sound files.
    virtual int bossNumber() const = 0;
    virtual SKILL_SHAPE skillShape(int n) const = 0;
    // Set-up after the boss's own.
    virtual void setUpEffects() {}

private:
    void shapeStart(int n);
    void shapeHit(int n);
};
