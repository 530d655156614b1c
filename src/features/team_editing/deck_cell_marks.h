#pragma once
#include "ui/cell_unit.h"

// The first step of a team screen's redraw: its slot cells and list cells lose their ban and their
// creature escape cost, and the list cells are hidden until they are drawn again.
template <class SlotCells, class ListCells>
void clearDeckCellMarks(const SlotCells& slotCells, const ListCells& listCells) {
    const auto unmark = [](CellUnit* cell) {
        cell->hideBan();
        cell->clearZuvuvorCost();
    };
    for (CellUnit* cell : slotCells) unmark(cell);
    for (CellUnit* cell : listCells) {
        unmark(cell);
        cell->setVisible(false);
    }
}
