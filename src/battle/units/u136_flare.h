#pragma once
#include "battle/unit.h"

// The hero Flare: a charge that strikes and steps back, a burst at its target, a blast before
// it and, by chance, a dragon whose blast lands where its target was.
class U136_Flare : public Unit {
public:
    U136_Flare() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill1_End(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    // Degrees from the hero to its target as the charge began.
    float chargeAngle = 0.0f;

    const char* getTypeName() const override { return "U136_Flare"; }
};
