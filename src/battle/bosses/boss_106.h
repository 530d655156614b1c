#pragma once
#include "battle/boss.h"

// The boss of resource 106: a charge at a random enemy, marks on up to three, and a channel that
// heals itself (or, tamed, its whole side) once a second.
class Boss_106 : public Boss {
public:
    Boss_106() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    void skill3_End(int n) override;
    // The landing of the charge.
    virtual void skill1_Hit2(int n);
    // The channel's heal tick.
    void scheduleSkill3(float dt);

    const char* getTypeName() const override { return "Boss_106"; }

    // Degrees from the boss to its target as the charge began.
    float chargeAngle = 0.0f;
};
