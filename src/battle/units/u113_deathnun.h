#pragma once
#include "battle/unit.h"

// The hero DeathNun, a healer: its second skill heals the weakest ally and lends its effects to
// the allies around that one.
class U113_DeathNun : public Unit {
public:
    U113_DeathNun() = default;

    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U113_DeathNun"; }

protected:
    int classNumber() const override { return 113; }
};
