#pragma once
#include "battle/unit.h"

// The hero Catastrophe: it leaps in with its second skill and rains strikes each second with its
// third; its passives strike again with its team's buffs, or send a drone's curse.
class U147_Catastrophe : public Unit {
public:
    U147_Catastrophe() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill2_End(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    void skill3_End(int n) override;
    // Passive 4's strike where skill 2 landed.
    void scheduleSkill2(float dt);
    // One second's strike of skill 3.
    void scheduleSkill3(float dt);

    const char* getTypeName() const override { return "U147_Catastrophe"; }

    platform::Vec2 skill2Pos;
    platform::Vec2 skill3Pos;

protected:
    int classNumber() const override { return 147; }
};
