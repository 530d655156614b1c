#pragma once
#include "battle/boss.h"

// The boss of resource 105: marks on its target and a tornado that strikes around it once a
// second.
class Boss_105 : public Boss {
public:
    Boss_105() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    // The tornado's tick: the enemies in skill 3's marker.
    void scheduleSkill3(float dt);

    const char* getTypeName() const override { return "Boss_105"; }
};
