#pragma once
#include "battle/unit.h"

// The heroine Ashe: stacks that raise her attacks and critical damage, a chakram, a spin and a
// blade thrown across a rectangle; the end of skill 3 hands her critical stack to her side.
class U141_Ashe : public Unit {
public:
    U141_Ashe() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill2_End(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    void skill3_End(int n) override;

    // P4 × first stack + 1: the factor of her attack damage.
    float getNormalAtkStackVal();
    // P5 × second stack + 1: the factor its stacks give its critical damage.
    virtual float getCriticalDmgIncStackVal() const;

    // Fed by attack hits while passive 4 (the first) and passive 5 (the second) are learned; 0..20.
    int passiveStack1 = 0;
    int passiveStack2 = 0;

    const char* getTypeName() const override { return "U141_Ashe"; }
};
