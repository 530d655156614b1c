#pragma once
#include "battle/unit.h"

// The hero Egnoil: a beam at its target, a shock on every enemy around it and an area heal.
class U130_Egnoil : public Unit {
public:
    U130_Egnoil() = default;

    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U130_Egnoil"; }

protected:
    int classNumber() const override { return 130; }
};
