#pragma once
#include "battle/unit.h"

// The hero Zechs: stacks that raise his debuff resistance and defence, a charge of several
// hits, a rectangle strike and a sector strike, and guards over his side.
class U142_Zechs : public Unit {
public:
    U142_Zechs() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill1_End(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill2_End(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    void skill3_End(int n) override;

    // The first stack scales his debuff resistance by P4, cleared when his ally debuff guard ends;
    // the second his defence by P5, cleared when his damage share ends.
    int passiveStack1 = 0;
    int passiveStack2 = 0;
    // Hits of skill 1 still to deal.
    int skill1HitCount = 0;
    // Degrees from the hero to its target as the charge began.
    float chargeAngle = 0.0f;

    const char* getTypeName() const override { return "U142_Zechs"; }
};
