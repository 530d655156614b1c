#pragma once
#include <array>

#include "battle/boss.h"
#include "platform/core/ref_ptr.h"

// The boss of resource 100, a ranged caster: missiles, a black hole, a knock-back and five
// thunderbolts, one at each enemy it marked as its third skill began.
class Boss_100 : public Boss {
public:
    Boss_100() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "Boss_100"; }

    // Held, so that one removed before its bolt falls is never touched.
    std::array<platform::RefPtr<Character>, 5> thunderTargets;
    int thunderCount = 0;
};
