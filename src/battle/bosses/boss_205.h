#pragma once
#include <string>
#include <vector>

#include "battle/boss.h"

// The boss of resources 205, 215, 225 and 235: a blow, and a strike on up to three enemies around it.
class Boss_205 : public Boss {
public:
    Boss_205() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "Boss_205"; }
};
