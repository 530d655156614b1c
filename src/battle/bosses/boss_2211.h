#pragma once
#include <string>
#include <vector>

#include "battle/boss.h"

// The boss of resource 2211: its third skill powers it up, and its next first or second skill hit
// strikes with the stronger look and spends the power.
class Boss_2211 : public Boss {
public:
    Boss_2211() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;
    // Not powered: the plain second-skill animation, and the power effect taken off the boss.
    void resetSkillAnim();
    // The second-skill animation that matches the power.
    void setSkillAnim();

    const char* getTypeName() const override { return "Boss_2211"; }

    bool powered = false;
    E_CHARACTER_EFFECT powerEffect = EFFECT_NONE;
};
