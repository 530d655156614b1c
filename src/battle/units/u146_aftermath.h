#pragma once
#include "battle/unit.h"

// The hero Aftermath: it leaps at its target, and its passives may strike again where its second
// and third skills landed.
class U146_Aftermath : public Unit {
public:
    U146_Aftermath() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill1_End(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    void skill3_End(int n) override;
    // Passive 4's strike where skill 2 landed.
    void scheduleSkill2(float dt);
    // One tick of skill 3's area.
    void scheduleSkill3(float dt);
    // Passive 5's strike where skill 3 landed, which starts its ticks.
    void scheduleSkill3PassiveCheck(float dt);
    void scheduleSkill3Passive(float dt);

    const char* getTypeName() const override { return "U146_Aftermath"; }

    platform::Vec2 skill1Pos;
    platform::Vec2 skill2Pos;
    platform::Vec2 skill3Pos;

protected:
    int classNumber() const override { return 146; }
};
