#pragma once
#include "platform/ui/scroll_view_delegate.h"
#include "toolkit/node_forwards.h"

class ZubGridView;

// Told about touches on a grid's cells and about cells leaving for the reuse queue. The grid
// passes its scroll notices on through the scroll-view delegate's operation.
class ZubGridViewDelegate : public platform::ScrollViewDelegate {
public:
    // A press that lifted on the grid without scrolling.
    virtual void tableCellTouched(ZubGridView* grid, platform::TableViewCell* cell) = 0;
    virtual void tableCellHighlight(ZubGridView* grid, platform::TableViewCell* cell) {}
    virtual void tableCellUnhighlight(ZubGridView* grid, platform::TableViewCell* cell) {}
    // Before the cell is reset and detached.
    virtual void tableCellWillRecycle(ZubGridView* grid, platform::TableViewCell* cell) {}
};
