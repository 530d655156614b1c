#pragma once
#include <string>
#include <vector>

#include "battle/boss.h"

// The boss of resources 202, 212, 222 and 232: a blow, and shots at up to three enemies around it.
class Boss_202 : public Boss {
public:
    Boss_202() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "Boss_202"; }
};
