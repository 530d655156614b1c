#include "features/missions/cell_mission_quest.h"

CellMissionQuest* CellMissionQuest::create() {
    auto* cell = new CellMissionQuest;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}
