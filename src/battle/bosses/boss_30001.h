#pragma once
#include "battle/boss.h"

// The lab's summoner: its minions hunt one marked hero (a damage dealer when it can find one),
// and its fall takes its whole side with it.
class Boss_30001 : public Boss {
public:
    Boss_30001() = default;

    void initCharacter(InfoCharacter* record) override;
    void update(float dt) override;
    void die(Character* killer) override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill2_End(int n) override;
    void skill3_End(int n) override;
    // Chooses the enemy the minions hunt, points them at it and marks it.
    void changeSummonTarget();
    // The hunted enemy while it is still on the boss's enemy list; null once it is gone.
    Character* getSummonTarget() const;

    const char* getTypeName() const override { return "Boss_30001"; }

private:
    // Not held: a hunted enemy gone from the field counts as fallen.
    Character* summonTarget = nullptr;
};
