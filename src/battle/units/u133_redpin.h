#pragma once
#include "battle/unit.h"

// The hero Redpin, a healer: its first skill brings back its summoned healer, the others heal as
// the hero Ena does.
class U133_Redpin : public Unit {
public:
    U133_Redpin() = default;

    void initCharacter(InfoCharacter* record) override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    void createSummonCharacter() override;

    const char* getTypeName() const override { return "U133_Redpin"; }

    // The first of its summons as last looked at; the summon list holds it.
    Character* summon = nullptr;

protected:
    int classNumber() const override { return 133; }
};
