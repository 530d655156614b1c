#pragma once
#include "battle/unit.h"

// The heroine Luna: a charge that knocks everyone around its target, two blasts before her and,
// by chance, a dragon that blesses her side.
class U137_Luna : public Unit {
public:
    U137_Luna() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill1_End(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    // Degrees from the hero to its target as the charge began.
    float chargeAngle = 0.0f;

    const char* getTypeName() const override { return "U137_Luna"; }
};
