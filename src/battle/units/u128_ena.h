#pragma once
#include "battle/unit.h"

// The hero Ena, a healer: the most hurt ally, a heal split between it and those around it, and an
// area heal.
class U128_Ena : public Unit {
public:
    U128_Ena() = default;

    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U128_Ena"; }

protected:
    int classNumber() const override { return 128; }
};
