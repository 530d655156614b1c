#pragma once
#include "battle/active_skill.h"
#include "battle/boss.h"
#include "platform/core/ref_ptr.h"

// The lab's dealer hunter: its bolts fly at the last damage dealer it can see, and its third
// skill leaves a zone that strikes every second where the boss stood.
class Boss_30002 : public Boss {
public:
    Boss_30002() = default;

    void initCharacter(InfoCharacter* record) override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;
    void skill3_End(int n) override;
    // One tick of the zone of skill 3.
    void scheduleSkill3(float dt);
    // The last living dealer of the enemy list, else the current target.
    Character* chooseDealer();

    const char* getTypeName() const override { return "Boss_30002"; }

    platform::Vec2 skill3Pos;
    // One pooled node of skill 3, carried on the boss's body for the zone.
    platform::RefPtr<ActiveSkill> zoneNode;
};
