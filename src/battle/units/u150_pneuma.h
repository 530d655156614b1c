#pragma once
#include "battle/unit.h"

// The hero Pneuma: a caster whose third skill scatters its hits around the target point; its
// passives strike again where its second and third skills landed.
class U150_Pneuma : public Unit {
public:
    U150_Pneuma() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    // Passive 4's strike where skill 2 landed.
    void scheduleSkill2(float dt);
    // One scattered hit look of skill 3, dealing nothing.
    void scheduleSkill3Effect(float dt);
    // Passive 5's burst, which starts its hits.
    void scheduleSkill3(float dt);
    void scheduleSkill3Passive(float dt);

    const char* getTypeName() const override { return "U150_Pneuma"; }

    platform::Vec2 skill2Pos;
    platform::Vec2 skill3Pos;
    // Skill 3's hits show their plain look (no proc) rather than the passive one.
    bool skill3PlainHit = false;

protected:
    int classNumber() const override { return 150; }
};
