#pragma once
#include "battle/unit.h"

// The hero WhiteFlame: flames around itself, a fireball at its target and a rain of fire over
// where it stood, which burns there once a second.
class U115_WhiteFlame : public Unit {
public:
    U115_WhiteFlame() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    // The rain's tick: the enemies in skill 3's marker as placed at its start.
    void scheduleSkill3(float dt);

    const char* getTypeName() const override { return "U115_WhiteFlame"; }

protected:
    int classNumber() const override { return 115; }
};
