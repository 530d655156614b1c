#pragma once
#include "battle/unit.h"

// The heroine Melmel: stacks that grow her shields and her dodge, heals on the weakest ally and
// shields and dodges handed to the allies around it.
class U143_Melmel : public Unit {
public:
    U143_Melmel() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    // P4 × first stack: the shield share of the maximum HP.
    float getPassiveStack1Val();
    // P5 × second stack: the chance that a hit on it misses.
    virtual float getPassiveStack2Val() const;

    // Cleared when her stack buff (first) and her dodge (second) end.
    // Fed by attack hits while passive 4 (the first) and passive 5 (the second) are learned; 0..20.
    int passiveStack1 = 0;
    int passiveStack2 = 0;

    const char* getTypeName() const override { return "U143_Melmel"; }
};
