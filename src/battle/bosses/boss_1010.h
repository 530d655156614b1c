#pragma once
#include <string>
#include <vector>

#include "battle/active_skill.h"
#include "platform/core/ref_ptr.h"
#include "battle/boss.h"

// The boss of resource 1010, a jelly: a ball that bursts where it lands, a debuff that stacks up
// to three times on one target, and a leap onto a random enemy.
class Boss_1010 : public Boss {
public:
    Boss_1010() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;
    // The landing of the leap: the strike around the boss.
    void skill3_Hit2(int n);

    const char* getTypeName() const override { return "Boss_1010"; }

    // The mark of the stacked debuff; it follows the target the stack is on.
    platform::RefPtr<ActiveSkill> stackNode;
    int stackCount = 0;
};
