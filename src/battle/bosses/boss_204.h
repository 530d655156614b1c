#pragma once
#include <string>
#include <vector>

#include "battle/boss.h"

// The boss of resources 204, 214, 224 and 234, the charger: it dashes at the first enemy in reach,
// stopping short for its first skill and landing on it for its second.
class Boss_204 : public Boss {
public:
    Boss_204() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;
    void skill2_End(int n) override;
    // The landing of the first skill's dash: its animation plays and the target gets its effects.
    void skill1_Start2(int n);
    // The landing of the second skill's dash: the strike around the target and the step back.
    void skill2_Hit2(int n);

    const char* getTypeName() const override { return "Boss_204"; }

    // The bearing of the last dash.
    float chargeAngle = 0.0f;

private:
    // The first living enemy within skill n's reach becomes the action target, faced; false when
    // there is none and the boss idles instead.
    bool chooseChargeTarget(int n);
};
