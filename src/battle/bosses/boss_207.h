#pragma once
#include <string>
#include <vector>

#include "battle/boss.h"

// The boss of resources 207, 217, 227 and 237, the fire thrower: fire at range, knock-backs around
// itself and a strike on up to three enemies around it.
class Boss_207 : public Boss {
public:
    Boss_207() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;
    void skill1_Ani(int n, int k) override;

    const char* getTypeName() const override { return "Boss_207"; }
};
