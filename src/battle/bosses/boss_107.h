#pragma once
#include "battle/boss.h"

// The boss of resource 107: an ice shot, an ice burst on its target and a frost ring around
// itself.
class Boss_107 : public Boss {
public:
    Boss_107() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "Boss_107"; }
};
