#pragma once
#include "battle/boss.h"

// The boss of resource 104: a stomp on the two nearest enemies, a roar of effects over its circle
// and rockets at up to three enemies that stun where they land.
class Boss_104 : public Boss {
public:
    Boss_104() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "Boss_104"; }
};
