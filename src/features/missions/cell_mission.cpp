#include "features/missions/cell_mission.h"

CellMission* CellMission::create() {
    auto* cell = new CellMission;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}
