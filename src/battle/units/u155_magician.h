#pragma once
#include "battle/unit.h"

// The hero Magician: magic blasts scattered around itself at random moments, timed damage ticks,
// and attacks that strengthen its own storm and burst effects.
class U155_Magician : public Unit {
public:
    U155_Magician() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    // The storm's damage tick.
    void scheduleSkill2(float dt);
    // The passive-4 tick over the storm's area.
    void schedulePassive1(float dt);

    const char* getTypeName() const override { return "U155_Magician"; }

    bool passive5On = false;
    int skill3HitCount = 0;

protected:
    int classNumber() const override { return 155; }

private:
    void skill3EventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    // Twenty pooled nodes looping the animation around the hero, within the range, each shown
    // after `from` plus a random share of `spread` seconds; returns the latest of those delays.
    float scatterBlasts(int n, const std::string& animation, float range, float from, float spread);
};
