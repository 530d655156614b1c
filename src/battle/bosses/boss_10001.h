#pragma once
#include "battle/boss.h"
#include "battle/throw_object.h"

// The pumpkin boss of resources 10001 and 19001: each skill picks a random enemy within its
// target range, marks it and throws a bomb or a pumpkin whose damage is a share of every victim's
// maximum HP; the skill's marker stays on the chosen enemy while the skill plays.
class Boss_10001 : public Boss {
public:
    Boss_10001() = default;

    void initCharacter(InfoCharacter* record) override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill1_End(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill2_End(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    void skill3_End(int n) override;
    void die(Character* killer) override;
    void update(float dt) override;

    const char* getTypeName() const override { return "Boss_10001"; }

    // The time scale of the boss's skeleton during its skills: a third faster at level 400.
    float skillTimeScale = 1.0f;

private:
    // Picks the skill's target among the enemies within its target range; false (the boss idles)
    // when there is none.
    bool pickTarget(int n);
    // The damage of the bomb (growing with the victims) or the pumpkin (shared out) of skill n.
    void throwDamage(int n, bool bomb);
    void throwAt(int n, ThrowObject::TYPE type, const std::string& move, const std::string& hit, bool bomb);
    void endSkillTime();
    // Hides the target's visible marks of the kind.
    static void hideMarks(Character* target, int kind);
};
