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

    // The player's battle team (in the creature dungeon its fighting creatures); the list holds
    // one reference to each.
    const std::vector<Character*>& getMyTeam() const { return myTeam; }
    void addMyTeam(Character* actor);
    void clearMyTeam();

    // Offers the character tables what their formulas read of the battle and the main scene;
    // run once as the program starts.
    static void RegisterBattlefield();

    const char* getTypeName() const override { return "Battle"; }

protected:
    Battle();
    ~Battle() override;

private:
    bool isLapTimeNow = false;
    int guildRaidTile = 0;
    std::vector<Character*> myTeam;
};
