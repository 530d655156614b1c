#pragma once
#include <string>
#include <vector>

#include "battle/boss.h"

// The boss of resources 206, 216, 226 and 236: the blows of boss 201 with looks of its own.
class Boss_206 : public Boss {
public:
    Boss_206() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "Boss_206"; }
};
