#pragma once
#include "battle/unit.h"

// The hero DeathScythe: its basic attacks stack up the damage of its dark ball, and its third
// skill brings back its summoned fighter.
class U125_DeathScythe : public Unit {
public:
    U125_DeathScythe() = default;

    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    void createSummonCharacter() override;

    const char* getTypeName() const override { return "U125_DeathScythe"; }

    // Basic attack hits since the last dark ball arrived.
    int attackCount = 0;
    // The first of its summons as last looked at; the summon list holds it.
    Character* summon = nullptr;

protected:
    int classNumber() const override { return 125; }
};
