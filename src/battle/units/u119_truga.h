#pragma once
#include "battle/unit.h"

// The hero Truga: its first skill charges through to the target, strikes around it and steps
// back out.
class U119_Truga : public Unit {
public:
    U119_Truga() = default;

    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill1_End(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U119_Truga"; }

    // Degrees from the hero to its target as the charge began.
    float chargeAngle = 0.0f;

protected:
    int classNumber() const override { return 119; }
};
