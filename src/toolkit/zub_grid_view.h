#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scroll_view_delegate.h"
#include "platform/ui/table_view_cell.h"
#include "toolkit/zub_grid_view_data_source.h"
#include "toolkit/zub_grid_view_delegate.h"

// A scrolling list laid out in lines of a fixed number of cells: vertically the cells fill a row
// left to right and the rows stack along the scroll axis; horizontally they fill a column and the
// columns follow each other to the right. Only visible cells exist; cells scrolled out go to a
// reuse queue that the data source draws from through dequeueCell.
//
// Screens create it, set the delegate, the direction and the fill order, add it, then call
// reloadData whenever their list changes. Every reloadData shows the start of the content again.
class ZubGridView : public platform::ScrollView, public platform::ScrollViewDelegate {
public:
    enum class VerticalFillOrder : int { TOP_DOWN = 0, BOTTOM_UP = 1 };

    // None when cellsPerLine is below 1. The data source is not owned and is asked for the
    // layout at once.
    static ZubGridView* create(ZubGridViewDataSource* dataSource, const platform::Size& viewSize,
                               int cellsPerLine, platform::Node* container);
    static ZubGridView* create(ZubGridViewDataSource* dataSource, const platform::Size& viewSize,
                               int cellsPerLine);
    const char* getTypeName() const override { return "ZubGridView"; }

    // Not owned; the owner clears it before it goes.
    void setDelegate(ZubGridViewDelegate* gridDelegate) { delegate = gridDelegate; }
    ZubGridViewDelegate* getDelegate() const { return delegate; }
    void setDataSource(ZubGridViewDataSource* source) { dataSource = source; }
    ZubGridViewDataSource* getDataSource() const { return dataSource; }

    // Changing it while cells are shown reloads the data.
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder; }

    // Recycles every shown cell, lays the cells out again and scrolls back to the start.
    void reloadData();
    // Asks the data source again for every shown cell.
    void updateCell();
    // Indexes outside the data source's count are ignored.
    void updateCellAtIndex(std::int64_t index);
    // Called once the list has changed: the shown cells after the index are renumbered and every
    // shown cell is placed again.
    void insertCellAtIndex(std::int64_t index);
    void removeCellAtIndex(std::int64_t index);
    // The shown cell with that index, or none.
    platform::TableViewCell* cellAtIndex(std::int64_t index) const;
    // The oldest recycled cell, autoreleased, or none.
    platform::TableViewCell* dequeueCell();

    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchMoved(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;
    void onTouchCancelled(platform::Touch* touch, platform::Event* event) override;

    // Brings the cells of the visible band into being and recycles the rest, then tells the delegate.
    void scrollViewDidScroll(platform::ScrollView* view) override;

protected:
    ZubGridView() = default;
    ~ZubGridView() override;

private:
    std::int64_t cellCount();
    bool isVertical() const;
    void _updateCellPositions();
    void _updateContentSize();
    void _setIndexForCell(std::int64_t index, platform::TableViewCell* cell);
    void _addCellIfNecessary(platform::TableViewCell* cell);
    void _moveCellOutOfSight(platform::TableViewCell* cell);
    // Where the cell's lower-left corner goes in the container, with the top-down flip.
    platform::Vec2 _offsetFromIndex(std::int64_t index);
    platform::Vec2 _rawOffsetFromIndex(std::int64_t index) const;
    // Mode 0: the cell under the point; 1: the first cell of its line; other: the line's last.
    // -1 when the point lies beyond the content.
    std::int64_t _indexFromOffset(platform::Vec2 point, int mode);
    std::int64_t _rawIndexFromOffset(const platform::Vec2& point, int mode);
    void sortShownCells();
    // After cells were given new indexes in place.
    void rebuildShownIndexes();
    void unhighlightTouchedCell();

    int cellsPerLine = 1;
    platform::TableViewCell* touchedCell = nullptr;
    VerticalFillOrder fillOrder = VerticalFillOrder::BOTTOM_UP;
    std::set<std::int64_t> shownIndexes;
    // Per cell index, plus one entry past the last line holding the content's length.
    std::vector<float> lineOffsets;
    std::vector<float> crossOffsets;
    platform::RefVector<platform::TableViewCell> cellsShown;
    // Oldest first.
    platform::RefVector<platform::TableViewCell> cellsFree;
    ZubGridViewDataSource* dataSource = nullptr;
    ZubGridViewDelegate* delegate = nullptr;
    int lastDirection = -1;
    bool shownDirty = false;
};
