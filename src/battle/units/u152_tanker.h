#pragma once
#include "battle/unit.h"

// The hero Tanker: a ground slam, a shock that guards its team and may blast again a moment
// later, and a long strike that may call a dragon behind it.
class U152_Tanker : public Unit {
public:
    U152_Tanker() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    // The delayed blast of passive 4.
    void schedulePassive1(float dt);
    // One strike of skill 3's tick.
    void scheduleSkill3(float dt);

    const char* getTypeName() const override { return "U152_Tanker"; }

    platform::Vec2 skill1Point;
    platform::Vec2 skill3Point;

protected:
    int classNumber() const override { return 152; }

private:
    void dragonEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
};
