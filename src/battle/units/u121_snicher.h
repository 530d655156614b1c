#pragma once
#include "battle/unit.h"

// The hero Snicher: dashing blows and a blast around itself.
class U121_Snicher : public Unit {
public:
    U121_Snicher() = default;

    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U121_Snicher"; }

protected:
    int classNumber() const override { return 121; }
};
