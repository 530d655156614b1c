#pragma once
#include "battle/unit.h"

// The hero BugHealer: an enforce hero that heals and damages in its circle and hands out random
// buffs and debuffs; its enforced skill 3 lengthens every effect it gives.
class U158_BugHealer : public Unit {
public:
    U158_BugHealer() = default;

    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    std::vector<std::string> soundFiles() const override;

    // The extra seconds the enforced skill (3 for any number above 3) lasts: its enforce record's
    // effect time; 0 while the skill is not enforced.
    virtual float getEnforceSkillTime(int n) const;

    const char* getTypeName() const override { return "U158_BugHealer"; }

protected:
    int classNumber() const override { return 158; }
};
