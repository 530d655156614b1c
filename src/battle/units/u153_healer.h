#pragma once
#include "battle/unit.h"

// The hero Healer: heals the weakest ally, spreads its guards over allies around it and may
// spur its team with effects of a random length.
class U153_Healer : public Unit {
public:
    U153_Healer() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U153_Healer"; }

    // Upper bounds of the unit roll for one and two seconds of passive 5.
    float capsaicinRate1 = 0.0f;
    float capsaicinRate2 = 0.0f;

protected:
    int classNumber() const override { return 153; }
};
