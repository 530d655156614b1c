#pragma once
#include "battle/boss.h"

// The fourth boss of the contaminated lab: it sends a hero away through a portal, strikes
// everyone outside its safe circle, and takes heroes over for a time; a held hero fights for the
// boss until the skill's time runs out, the boss dies or the battle ends.
class Boss_30004 : public Boss {
public:
    Boss_30004() = default;

    void initCharacter(InfoCharacter* record) override;
    void die(Character* killer) override;
    void skill1_Start(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    // Every held hero back to the player's team, each exactly once; the list ends empty.
    void backToMyTeamAll();
    // One held hero back; nothing for a hero the boss does not hold.
    void backToMyTeam(Character* hero);
    // Any held hero is alive.
    bool isMindControlNow() const;

    const char* getTypeName() const override { return "Boss_30004"; }

    // The actor last sent away by skill 1.
    platform::RefPtr<Character> portalVictim;
    // Heroes taken over and not yet returned, in the order taken.
    platform::RefVector<Character> heldHeroes;
    // Portal victims still paused, waiting for their exit portal.
    platform::RefVector<Character> pausedVictims;

private:
    // The exit portal has played: its victim fights again and the portal leaves the field.
    void exitPortalEnded(Character* victim, platform::SkeletonAnimation* portal);
};
