#pragma once
#include "battle/unit.h"

// The hero DarkArrow, an archer: every skill shoots the same arrow, the third a fan of them.
class U112_DarkArrow : public Unit {
public:
    U112_DarkArrow() = default;

    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    // An arrow of skill n from the point at a living action target, then the self effect.
    void arrowAt(int n, const platform::Vec2& from);
    // A node of skill n at the hero turned toward a living action target.
    void aimedNode(int n, const std::string& animation);

    const char* getTypeName() const override { return "U112_DarkArrow"; }

    // "hit" events of skill 3 since it last started with a living target.
    int skill3ArrowCount = 0;

protected:
    int classNumber() const override { return 112; }
};
