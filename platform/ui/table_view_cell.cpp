/*
 * Allocates a cell and hands it over autoreleased, or returns null when init fails.
 */
#include "platform/ui/table_view_cell.h"

namespace platform {

TableViewCell* TableViewCell::create() {
    auto* cell = new TableViewCell;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

}  // namespace platform
