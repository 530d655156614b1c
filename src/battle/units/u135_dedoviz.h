#pragma once
#include "battle/unit.h"

// The hero Dedoviz: strikes around its target and a shot that bursts where it lands.
class U135_Dedoviz : public Unit {
public:
    U135_Dedoviz() = default;

    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U135_Dedoviz"; }

protected:
    int classNumber() const override { return 135; }
};
