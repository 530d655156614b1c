#pragma once
#include "battle/unit.h"

// The hero Rafael, a healer: the weakest ally first, then whole circles of allies.
class U103_Rafael : public Unit {
public:
    U103_Rafael() = default;

    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U103_Rafael"; }

protected:
    int classNumber() const override { return 103; }
};
