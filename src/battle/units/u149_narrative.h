#pragma once
#include "battle/unit.h"

// The hero Narrative: a caster whose first skill strikes one spot each second, and whose passives
// turn its second and third skills' ends into stronger strikes with a buff of their own.
class U149_Narrative : public Unit {
public:
    U149_Narrative() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill2_Start(int n) override;
    void skill2_End(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    void skill3_End(int n) override;
    // One second's strike of skill 1 where it was cast.
    void scheduleSkill1(float dt);
    // Passive 4's strike, dealt at the "hit" events of its node.
    void scheduleSkill2(float dt);

    const char* getTypeName() const override { return "U149_Narrative"; }

    platform::Vec2 skill1Pos;
    platform::Vec2 skill2Pos;
    platform::Vec2 skill3Pos;

protected:
    int classNumber() const override { return 149; }

private:
    // Passive 4's damage around the strike's node at `at`.
    void passiveStrike(const platform::Vec2& at);
};
