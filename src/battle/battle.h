#pragma once
#include <vector>

#include "platform/scene/node.h"

class Character;

// The battle controller of the main scene: one exists while the main scene holds it.
class Battle : public platform::Node {
public:
    static Battle* create();
    // The instance alive now, or null.
    static Battle* getInstance();

    virtual bool getIsLapTimeNow() const { return isLapTimeNow; }
    virtual void setIsLapTimeNow(bool running) { isLapTimeNow = running; }
    int getGuildRaidTile() const { return guildRaidTile; }
    void setGuildRaidTile(int tile) { guildRaidTile = tile; }
    // The raid level summoned for the coming guild raid battle.
    int getGuildRaidIndex() const { return guildRaidIndex; }
    void setGuildRaidIndex(int index) { guildRaidIndex = index; }

    // The player's battle team (in the creature dungeon its fighting creatures); the list holds
    // one reference to each.
    const std::vector<Character*>& getMyTeam() const { return myTeam; }
    void addMyTeam(Character* actor);
    void clearMyTeam();
    // The first member of the team with that record index, or null.
    Character* getMyTeam(int heroIndex) const;

    // The lists the actors' team pointers point at: the player's pets and creatures, the opposing
    // side and the other fighters of the content. Each holds one reference to each member.
    std::vector<Character*>& myTeamList() { return myTeam; }
    std::vector<Character*>& myPetTeamList() { return myPetTeam; }
    std::vector<Character*>& myZuvuvorTeamList() { return myZuvuvorTeam; }
    std::vector<Character*>& enemyTeamList() { return enemyTeam; }
    std::vector<Character*>& anotherTeamList() { return anotherTeam; }
    // The player's supporter characters, one reference each; the team editor re-snapshots them.
    std::vector<Character*>& mySupportTeamList() { return mySupportTeam; }
    void addEnemyTeam(Character* actor);
    // Points the actor's five team lists at the battle's, for its side.
    void bindTeams(Character* actor, bool mine);

    // The content slot type of the current battle, for every ability the actors read.
    virtual int getSlotType() const { return slotType; }
    virtual void setSlotType(int type) { slotType = type; }
    // No enemy of the current field or wave is up.
    virtual bool isEnemyTeamAllDie() const;

    // Deaths, told once each: one of the player's actors, and an enemy per content.
    virtual void killMy(Character*) {}
    virtual void killEnemy(Character*) {}
    virtual void killEnemyTower(Character*) {}
    virtual void killEnemyEgg(Character*) {}
    virtual void killEnemyCarrot(Character*) {}
    virtual void killEnemyDefense(Character*) {}
    virtual void killEnemyGuildRaid(Character*) {}
    virtual void killEnemyContaminatedLab(Character*) {}
    virtual void killEnemyMonPark(Character*) {}
    virtual void killEnemyGMRaid(Character*) {}
    virtual void killEnemyMinimap(Character*) {}
    virtual void killEnemyRuinsExpedition(Character*) {}
    virtual void killEnemyBuffSelect(Character*) {}
    virtual void killEnemyPub(Character*) {}
    virtual void killEnemyAncientBoss(Character*) {}
    virtual void killEnemyHalloween(Character*) {}
    virtual void killEnemyMirrorMap(Character*) {}
    virtual void killEnemyZuvuvorDungeon(Character*) {}
    virtual void killEnemyIndiana(Character*) {}
    virtual void killEnemyTribeTower(Character*) {}

    // The battle's state number: 2 once a timed content has ended.
    virtual int getBattleState() const { return battleState; }
    virtual void setBattleState(int value) { battleState = value; }

    // The alert shown when the whole party is down; the team-wipe rules of the field build it.
    virtual void showAllDieAlertPopup() {}

    // Offers the character tables what their formulas read of the battle and the main scene;
    // run once as the program starts.
    static void RegisterBattlefield();

    const char* getTypeName() const override { return "Battle"; }

protected:
    Battle();
    ~Battle() override;

private:
    static void releaseAll(std::vector<Character*>& list);

    bool isLapTimeNow = false;
    int guildRaidTile = 0;
    int guildRaidIndex = 0;
    int slotType = 0;
    int battleState = 0;
    std::vector<Character*> myTeam;
    std::vector<Character*> myPetTeam;
    std::vector<Character*> myZuvuvorTeam;
    std::vector<Character*> enemyTeam;
    std::vector<Character*> anotherTeam;
    std::vector<Character*> mySupportTeam;

public:
    // The contaminated lab's returns (battle_lab_return.cpp). Every hero a lab boss holds goes
    // back to the player's team: on leaving the lab, and when a lab battle ends without a clear
    // (after the enemies are stopped, before the player's remaining actors fall).
    void backToMyTeam();
    void sendDungeonContaminatedLab(bool cleared);
};
