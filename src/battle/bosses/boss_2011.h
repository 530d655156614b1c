#pragma once
#include <string>
#include <vector>

#include "battle/boss.h"

// The boss of resources 2011 and 2111: one strike around itself; its other skills do nothing.
class Boss_2011 : public Boss {
public:
    Boss_2011() = default;

    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "Boss_2011"; }
};
