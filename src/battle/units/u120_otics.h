#pragma once
#include "battle/unit.h"

// The hero Otics: comets that burst where they land and a rain of comets over where it stood,
// which burns there once a second.
class U120_Otics : public Unit {
public:
    U120_Otics() = default;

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

    // Skills 1 and 2: a comet at a living action target that bursts where it lands.
    void cometAt(int n, const std::string& moveAnimation, const std::string& hitAnimation);

    const char* getTypeName() const override { return "U120_Otics"; }

protected:
    int classNumber() const override { return 120; }
};
