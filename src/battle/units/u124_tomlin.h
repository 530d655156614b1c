#pragma once
#include "battle/unit.h"

// The hero Tomlin: a charge onto its target that strikes around it, and spears over an area.
class U124_Tomlin : public Unit {
public:
    U124_Tomlin() = default;

    void initCharacter(InfoCharacter* record) override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    void skill2_End(int n) override;

    const char* getTypeName() const override { return "U124_Tomlin"; }

    // The bearing of the charge, for its step back.
    float chargeAngle = 0.0f;

protected:
    int classNumber() const override { return 124; }
};
