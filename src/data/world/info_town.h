#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/world/info_npc.h"
#include "platform/core/ref.h"

// A town ("town"): its NPCs in file order, and its place on the world map.
class InfoTown : public platform::Ref {
public:
    InfoTown() = default;
    ~InfoTown() override;

    virtual bool getIsVisit() const { return isVisit; }
    virtual void setIsVisit(bool visited) { isVisit = visited; }

    int getTownIdx() const { return townIdx; }
    void setTownIdx(int index) { townIdx = index; }
    // Copied from the town's world field once "worldmap" is loaded.
    const std::string& getNameKey() const { return nameKey; }
    void setNameKey(std::string key) { nameKey = std::move(key); }
    int getWorldX() const { return worldX; }
    int getWorldY() const { return worldY; }
    void setWorldPosition(int x, int y) {
        worldX = x;
        worldY = y;
    }
    // The language text of the name key.
    std::string getTownName() const;

    // Borrowed, in file order.
    const std::vector<InfoNpc*>& getNpcs() const { return npcs; }
    // Takes over the caller's reference.
    void addNpc(InfoNpc* npc) { npcs.push_back(npc); }
    void clearNpcs();
    // The first NPC of that type and number, or null.
    InfoNpc* findNpc(int type, int number) const;
    // True when an NPC of the town has that type.
    bool isNpc(E_NPCTYPE type) const;

private:
    int townIdx = 0;
    std::vector<InfoNpc*> npcs;
    std::string nameKey;
    int worldX = 0;
    int worldY = 0;
    bool isVisit = false;
};
