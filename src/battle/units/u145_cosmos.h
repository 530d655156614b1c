#pragma once
#include "battle/unit.h"

// The hero Cosmos: stacks that grow his field damage and speed up his cool times, a blast at
// his target, a field that bites every second and a blast handed to his side as a speed-up.
class U145_Cosmos : public Unit {
public:
    U145_Cosmos() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill2_End(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    void skill3_End(int n) override;

    // P4 × the copy of the first stack + 1: the field's factor.
    float getPassiveStack1Val();
    // Its skill-5 value times its stack count: how much faster its cool times run.
    virtual float getPassiveStack2Val() const;
    // One bite of the field.
    void scheduleSkill2(float dt);

    // The first is spent by the field and cleared at the end of skill 2.
    // Fed by attack hits while passive 4 (the first) and passive 5 (the second) are learned; 0..20.
    int passiveStack1 = 0;
    int passiveStack2 = 0;
    // The first stack as it was when skill 2 hit; its ticks keep it.
    int skill2Stack1 = 0;

    const char* getTypeName() const override { return "U145_Cosmos"; }
};
