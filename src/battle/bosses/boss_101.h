#pragma once
#include "battle/boss.h"

// The boss of resource 101: a self buff, a meteor shower that burns its circle once a second for
// the skill's time, and a fan of nine flames.
class Boss_101 : public Boss {
public:
    Boss_101() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    // One second's burn of skill 2 over its marker as placed at the skill's start.
    void scheduleSkill2(float dt);

    const char* getTypeName() const override { return "Boss_101"; }
};
