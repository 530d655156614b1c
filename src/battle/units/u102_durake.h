#pragma once
#include "battle/unit.h"

// The hero Durake: a gunner whose third skill rains twenty shells over where it stood and hits
// that ground once a second for the skill's time.
class U102_Durake : public Unit {
public:
    U102_Durake() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    // One second's hit of skill 3 over its marker as placed at the skill's start.
    void scheduleSkill3(float dt);

    const char* getTypeName() const override { return "U102_Durake"; }

protected:
    int classNumber() const override { return 102; }
};
