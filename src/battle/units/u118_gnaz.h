#pragma once
#include "battle/unit.h"

// The hero Gnaz, a healer: the weakest ally first, then every ally around it.
class U118_Gnaz : public Unit {
public:
    U118_Gnaz() = default;

    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U118_Gnaz"; }

protected:
    int classNumber() const override { return 118; }
};
