#pragma once
#include "battle/unit.h"

// The hero Mong: a dashing blow, a blast around itself and a heal of the allies around it.
class U116_Mong : public Unit {
public:
    U116_Mong() = default;

    void initCharacter(InfoCharacter* record) override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U116_Mong"; }

protected:
    int classNumber() const override { return 116; }
};
