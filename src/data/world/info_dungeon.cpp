/*
 * Releases a dungeon's floors and finds one by scanning them in row order.
 */
#include "data/world/info_dungeon.h"

#include "data/world/info_world_map.h"

InfoDungeon::~InfoDungeon() { clearFloors(); }

void InfoDungeon::clearFloors() {
    // Gives back the references addFloor took over; emptying the vector afterwards keeps a later
    // call, the destructor's included, from releasing them twice.
    for (InfoWorldMap* floor : floors) floor->release();
    floors.clear();
}

InfoWorldMap* InfoDungeon::getMapInfo(int column, int row) const {
    for (InfoWorldMap* floor : floors) {
        if (floor->getX() == column && floor->getY() == row) return floor;
    }
    return nullptr;
}

InfoWorldMap* InfoDungeon::getMapInfo(int floor) const {
    for (InfoWorldMap* record : floors) {
        if (record->getFloorNum() == floor) return record;
    }
    return nullptr;
}
