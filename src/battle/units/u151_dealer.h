#pragma once
#include "battle/unit.h"

class ActiveSkill;

// The hero Dealer: attacks that may lend it add-on buffs, a totem that keeps striking where its
// target stood, and anchors thrown around a marked spot.
class U151_Dealer : public Unit {
public:
    U151_Dealer() = default;

    void unitUnschedule() override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;
    // The totem's second-by-second strike.
    void schedulePassive1(float dt);
    // The totem has risen.
    void passive1CompleteListner(platform::TrackEntry* entry);
    void skill3SpineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void passive2SpineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);

    const char* getTypeName() const override { return "U151_Dealer"; }

    int addOnSkill = 0;
    int addOnLevel = 0;
    // Enemies the current totem has already marked.
    platform::RefVector<Character> totemTargets;
    platform::Vec2 skill1Point;
    int totemCount = 0;
    ActiveSkill* totemNode = nullptr;
    int anchorSide = 0;
    bool passive5On = false;

protected:
    int classNumber() const override { return 151; }
};
