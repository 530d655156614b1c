#pragma once
#include <string>
#include <vector>

#include "battle/boss.h"

// The boss of resource 1011: a charge at a random enemy, a shockwave around itself and a minion
// that slides in beside it.
class Boss_1011 : public Boss {
public:
    Boss_1011() = default;

    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    // The arrival of the charge: the strike where it landed and the step back.
    virtual void skill1_Hit2(int n);
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "Boss_1011"; }

    // The bearing of the last charge.
    float chargeAngle = 0.0f;
};
