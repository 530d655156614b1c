#pragma once
#include "battle/unit.h"

// The hero Obel, a healer: its first two skills heal the weakest ally, its third every ally
// around it.
class U109_Obel : public Unit {
public:
    U109_Obel() = default;

    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U109_Obel"; }

protected:
    int classNumber() const override { return 109; }
};
