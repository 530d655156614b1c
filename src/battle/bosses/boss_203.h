#pragma once
#include <string>
#include <vector>

#include "battle/boss.h"

// The boss of resources 203, 213, 223 and 233: a strike around itself, and a roof over itself that
// lasts as long as the buff it gives itself.
class Boss_203 : public Boss {
public:
    Boss_203() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "Boss_203"; }
};
