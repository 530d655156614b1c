#pragma once
#include "battle/unit.h"

// The hero Kargol, a gunner: each of its three skills is a shot from its gun at its target.
class U122_Kargol : public Unit {
public:
    U122_Kargol() = default;

    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U122_Kargol"; }

protected:
    int classNumber() const override { return 122; }

private:
    void shoot(int n);
};
