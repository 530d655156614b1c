#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ref.h"

class InfoWorldMap;

// A dungeon ("dungeon"): its floors in row order, and the player's progress in it.
class InfoDungeon : public platform::Ref {
public:
    InfoDungeon() = default;
    ~InfoDungeon() override;

    int getIdx() const { return idx; }
    void setIdx(int index) { idx = index; }
    // The entrance field's position, set once "worldmap" is loaded; (0, 0) while none names it.
    int getX() const { return x; }
    void setX(int column) { x = column; }
    int getY() const { return y; }
    void setY(int row) { y = row; }
    const std::string& getNameKey() const { return nameKey; }
    void setNameKey(std::string key) { nameKey = std::move(key); }
    bool getPlaying() const { return playing; }
    void setPlaying(bool on) { playing = on; }
    bool getCleared() const { return cleared; }
    void setCleared(bool on) { cleared = on; }

    // The floors in row order, which the dungeon replies address by position. Borrowed.
    const std::vector<InfoWorldMap*>& getFloors() const { return floors; }
    // Takes over the caller's reference.
    void addFloor(InfoWorldMap* floor) { floors.push_back(floor); }
    void clearFloors();

    // The first floor at that position, or null.
    InfoWorldMap* getMapInfo(int column, int row) const;
    // The first floor of that number, or null.
    InfoWorldMap* getMapInfo(int floor) const;

private:
    int idx = 0;
    int x = 0;
    int y = 0;
    std::string nameKey;
    std::vector<InfoWorldMap*> floors;
    bool playing = false;
    bool cleared = false;
};
