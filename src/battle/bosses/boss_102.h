#pragma once
#include "battle/active_skill.h"
#include "battle/boss.h"
#include "platform/core/ref_ptr.h"

// The boss of resource 102: webs that bind, a leap onto the ground it marks, and a buff it
// wears on its own skeleton.
class Boss_102 : public Boss {
public:
    Boss_102() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Hit(int n) override;
    void skill2_Ani(int n, int k) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "Boss_102"; }

    // A skill-3 node kept on the boss's skeleton for its whole life; null without skill visuals.
    platform::RefPtr<ActiveSkill> buffNode;
};
