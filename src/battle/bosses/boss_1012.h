#pragma once
#include <string>
#include <vector>

#include "battle/boss.h"

// The boss of resource 1012, a gunner: a shell that bursts in a long-lived marker, a blast around
// itself and a volley at every living enemy.
class Boss_1012 : public Boss {
public:
    Boss_1012() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void die(Character* killer) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "Boss_1012"; }
};
