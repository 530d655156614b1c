#pragma once
#include "battle/unit.h"

// The hero Sharoon, a healer: its second skill leaves a field that heals around it every second
// for the skill's time.
class U123_Sharoon : public Unit {
public:
    U123_Sharoon() = default;

    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    // One second's heal around every visible field.
    void scheduleSkill2(float dt);

    const char* getTypeName() const override { return "U123_Sharoon"; }

protected:
    int classNumber() const override { return 123; }
};
