#pragma once
#include "battle/unit.h"

// The hero Sermalin: an arrow, a fish that bursts where it lands and a strike around its target.
class U134_Sermalin : public Unit {
public:
    U134_Sermalin() = default;

    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U134_Sermalin"; }

protected:
    int classNumber() const override { return 134; }
};
