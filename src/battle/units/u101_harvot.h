#pragma once
#include "battle/unit.h"

// The hero Harvot, and every hero number without a class of its own: a sword that dashes in,
// cuts a strip, and lands a second blow where its target stood a second later.
class U101_Harvot : public Unit {
public:
    U101_Harvot() = default;

    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    // The delayed second blow of skill 2, on the point taken at its hit, while the hero's action
    // target stands.
    void skill2_Action();

    const char* getTypeName() const override { return "U101_Harvot"; }

    platform::Vec2 skill2Point;
};
