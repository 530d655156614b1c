/*
 * Turns a cell number, counted from 1 down each column, into column and row: with 7 rows, cell 8
 * is column 2, row 1.
 */
#include "state/struct_arena_location.h"

#include "data/e_setting.h"
#include "data/game_manager.h"

namespace {

int arenaGridRows() { return static_cast<int>(GameManager::GetSettingValue(E_SETTING::ARENA_PLACE_COUNT_Y)); }

}  // namespace

int StructArenaLocation::getX() const {
    const int rows = arenaGridRows();
    return rows > 0 ? (location - 1) / rows + 1 : 0;
}

int StructArenaLocation::getY() const {
    const int rows = arenaGridRows();
    if (rows <= 0) return 0;
    // The last cell of a column leaves remainder 0: with 7 rows, cell 7 is row 7.
    const int row = location % rows;
    return row == 0 ? rows : row;
}
