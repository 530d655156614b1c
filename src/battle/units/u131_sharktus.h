#pragma once
#include "battle/unit.h"

// The hero Sharktus: a shark that bursts where it lands, a dash and a blow, and a strike around its
// target that pushes and pulls from there.
class U131_Sharktus : public Unit {
public:
    U131_Sharktus() = default;

    void initCharacter(InfoCharacter* record) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U131_Sharktus"; }

protected:
    int classNumber() const override { return 131; }
};
