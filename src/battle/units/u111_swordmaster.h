#pragma once
#include "battle/unit.h"

// The hero SwordMaster: dashing cuts and a roof of blades over itself; one costume changes
// how two of its skills look.
class U111_SwordMaster : public Unit {
public:
    U111_SwordMaster() = default;

    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U111_SwordMaster"; }

protected:
    // The record wears the costume that changes the look of skills 2 and 3.
    bool wearsCostume() const;

    int classNumber() const override { return 111; }
};
