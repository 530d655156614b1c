#pragma once
#include <cstdint>

#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"

class ZubGridView;

// What a grid shows: the number of cells, their sizes and the cells themselves, asked for on demand.
class ZubGridViewDataSource {
public:
    virtual ~ZubGridViewDataSource() = default;

    virtual platform::Size tableCellSizeForIndex(ZubGridView* grid, std::int64_t index) {
        return cellSizeForTable(grid);
    }
    // Touches find their column from this size, so it must be at least one point each way.
    virtual platform::Size cellSizeForTable(ZubGridView* grid) { return platform::Size::ZERO; }
    // Asked only for indexes coming into view; call ZubGridView::dequeueCell before making a new cell.
    virtual platform::TableViewCell* tableCellAtIndex(ZubGridView* grid, std::int64_t index) = 0;
    virtual std::int64_t numberOfCellsInTableView(ZubGridView* grid) = 0;
};
