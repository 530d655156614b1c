#pragma once
#include "battle/unit.h"

// The hero Bender: its second skill charges through to the target, strikes around it and steps
// back out.
class U114_Bender : public Unit {
public:
    U114_Bender() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill2_End(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U114_Bender"; }

    // Degrees from the hero to its target as the charge began.
    float chargeAngle = 0.0f;

protected:
    int classNumber() const override { return 114; }
};
