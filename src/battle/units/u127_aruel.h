#pragma once
#include "battle/unit.h"

// The hero Aruel, an archer: its third skill rains arrows and strikes where it stood once a second.
class U127_Aruel : public Unit {
public:
    U127_Aruel() = default;

    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    // One second's strike over the third skill's marker.
    void scheduleSkill3(float dt);

    const char* getTypeName() const override { return "U127_Aruel"; }

protected:
    int classNumber() const override { return 127; }
};
