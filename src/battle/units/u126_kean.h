#pragma once
#include "battle/unit.h"

// The hero Kean: blows around itself, and daggers that mark every enemy they strike.
class U126_Kean : public Unit {
public:
    U126_Kean() = default;

    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U126_Kean"; }

protected:
    int classNumber() const override { return 126; }
};
