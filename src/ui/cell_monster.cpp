#include "ui/cell_monster.h"

CellMonster* CellMonster::create() {
    auto* cell = new CellMonster;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}
