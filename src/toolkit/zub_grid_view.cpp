/*
 * Lays out cells in lines and keeps only those in the visible band alive. _updateCellPositions
 * turns the data source's sizes into per-index offsets, _updateContentSize sizes the container
 * from them, and scrollViewDidScroll searches the same offsets to find which cells to recycle and
 * which to request. Offsets are stored without regard to the fill order; the top-down flip is
 * applied when they are read or searched. cellsShown, shownIndexes and each cell's own index must
 * agree, so code that renumbers cells in place has to rebuild the set afterwards. Touches pick a
 * cell through the same search and report it to the delegate.
 */
#include "toolkit/zub_grid_view.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/input/touch.h"

using platform::Node;
using platform::Rect;
using platform::ScrollView;
using platform::Size;
using platform::TableViewCell;
using platform::Vec2;

ZubGridView* ZubGridView::create(ZubGridViewDataSource* dataSource, const Size& viewSize, int cellsPerLine,
                                 Node* container) {
    if (cellsPerLine < 1) {
        platform::Log::error("ZubGridView: a line needs at least one cell");
        return nullptr;
    }
    auto* grid = new ZubGridView;
    grid->cellsPerLine = cellsPerLine;
    if (!grid->initWithViewSize(viewSize, container)) {
        delete grid;
        return nullptr;
    }
    grid->fillOrder = VerticalFillOrder::BOTTOM_UP;
    grid->setDirection(Direction::VERTICAL);
    // The grid listens to its own scrolling. The call is qualified because the grid's setDelegate
    // takes the grid delegate and hides the base one.
    grid->ScrollView::setDelegate(grid);
    grid->dataSource = dataSource;
    // Offsets come first: the content size is read from their last entry.
    grid->_updateCellPositions();
    grid->_updateContentSize();
    grid->autorelease();
    return grid;
}

ZubGridView* ZubGridView::create(ZubGridViewDataSource* dataSource, const Size& viewSize, int cellsPerLine) {
    return create(dataSource, viewSize, cellsPerLine, nullptr);
}

// The base destructor runs once the grid part is gone, so it must no longer find the grid as its
// delegate.
ZubGridView::~ZubGridView() { ScrollView::setDelegate(nullptr); }

std::int64_t ZubGridView::cellCount() {
    if (!dataSource) return 0;
    return std::max<std::int64_t>(dataSource->numberOfCellsInTableView(this), 0);
}

// Any direction other than HORIZONTAL is laid out as vertical.
bool ZubGridView::isVertical() const { return getDirection() != Direction::HORIZONTAL; }

void ZubGridView::setVerticalFillOrder(VerticalFillOrder order) {
    if (fillOrder == order) return;
    fillOrder = order;
    // With no cells shown there is nothing to move, because the stored offsets do not depend on
    // the order.
    if (!cellsShown.empty()) reloadData();
}

void ZubGridView::_updateCellPositions() {
    const std::int64_t count = cellCount();
    const std::int64_t n = cellsPerLine;
    const std::int64_t rest = count % n;
    // The last line is padded to full length so that the search can read the end of any line at
    // its first index plus n. Seven cells in lines of three give padded 9 and ten entries; with
    // rows of 100, entry 6 holds 200, entry 9 holds 300, and the unused 7 and 8 stay 0.
    const std::int64_t padded = rest == 0 ? count : count + n - rest;
    lineOffsets.assign(static_cast<std::size_t>(padded + 1), 0.0f);
    crossOffsets.assign(static_cast<std::size_t>(padded + 1), 0.0f);
    if (count < 1) return;

    const bool vertical = isVertical();
    float main = 0.0f;
    float cross = 0.0f;
    std::int64_t k = 0;
    Size size;
    for (std::int64_t i = 0; i < count; ++i) {
        lineOffsets[i] = main;
        crossOffsets[i] = cross;
        size = dataSource->tableCellSizeForIndex(this, i);
        ++k;
        if (k == n) {
            // A line is as long as its last cell, whatever the others measure.
            k = 0;
            cross = 0.0f;
            main += vertical ? size.height : size.width;
        } else {
            cross += vertical ? size.width : size.height;
        }
    }
    // An unfilled last line has not been added to main yet; it takes the size of its last cell.
    lineOffsets[padded] = k == 0 ? main : main + (vertical ? size.height : size.width);
    crossOffsets[padded] = cross;
}

void ZubGridView::_updateContentSize() {
    Size size = Size::ZERO;
    if (cellCount() >= 1) {
        const float end = lineOffsets.back();
        size = isVertical() ? Size(getViewSize().width, end) : Size(end, getViewSize().height);
    }
    setContainerSize(size);
    const int direction = static_cast<int>(getDirection());
    // The offset is reset only when the direction changed or reloadData set lastDirection to -1,
    // so an insertion does not jump back to the start.
    if (lastDirection != direction) {
        // The start of the content: the top of a vertical grid, the left end of a horizontal one.
        setContentOffset(isVertical() ? Vec2(0.0f, getMinContainerOffset().y) : Vec2::ZERO);
        lastDirection = direction;
    }
}

Vec2 ZubGridView::_rawOffsetFromIndex(std::int64_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= lineOffsets.size()) return Vec2::ZERO;
    const float line = lineOffsets[index];
    const float cross = crossOffsets[index];
    return isVertical() ? Vec2(cross, line) : Vec2(line, cross);
}

Vec2 ZubGridView::_offsetFromIndex(std::int64_t index) {
    Vec2 offset = _rawOffsetFromIndex(index);
    if (fillOrder == VerticalFillOrder::TOP_DOWN) {
        // Container y grows upwards, so top-down order measures from the upper edge. In a
        // container 300 high, a first cell of height 100 has raw offset 0 and lands at 300 - 0 -
        // 100 = 200.
        offset.y =
            getContainerSize().height - offset.y - dataSource->tableCellSizeForIndex(this, index).height;
    }
    return offset;
}

void ZubGridView::_setIndexForCell(std::int64_t index, TableViewCell* cell) {
    // With the anchor at zero, the position is the cell's lower-left corner, which is what
    // _offsetFromIndex returns.
    cell->setAnchorPoint(Vec2::ZERO);
    cell->setPosition(_offsetFromIndex(index));
    cell->setIdx(index);
}

std::int64_t ZubGridView::_rawIndexFromOffset(const Vec2& point, int mode) {
    const std::int64_t count = cellCount();
    // An empty grid has no line to search, and the search would read past the end value.
    if (count < 1) return 0;
    const std::int64_t n = cellsPerLine;
    const bool vertical = isVertical();
    const float key = vertical ? point.y : point.x;

    std::int64_t column = 0;
    if (mode == 0) {
        // The place within the line assumes the one size given by cellSizeForTable, cut to whole
        // units, not the stored cross offsets. With cells 100 wide, x 250 gives column 2.
        const Size cellSize = dataSource->cellSizeForTable(this);
        const int unit = static_cast<int>(vertical ? cellSize.width : cellSize.height);
        const float across = vertical ? point.x : point.y;
        if (unit > 0) column = static_cast<std::int64_t>(across / static_cast<float>(unit));
    }

    std::int64_t low = 0;
    std::int64_t high = (count - 1) / n;
    while (high >= low) {
        const std::int64_t mid = low + (high - low) / 2;
        const std::int64_t first = mid * n;
        if (key < lineOffsets[first]) {
            high = mid - 1;
        } else if (key > lineOffsets[first + n]) {
            low = mid + 1;
        } else if (mode == 0) {
            return first + column;
        } else if (mode == 1) {
            return first;
        } else {
            return first + n - 1;
        }
    }
    // low has moved only if the point lies past the last line; a point before the first line falls
    // back to index 0.
    return low > 0 ? -1 : 0;
}

std::int64_t ZubGridView::_indexFromOffset(Vec2 point, int mode) {
    if (fillOrder == VerticalFillOrder::TOP_DOWN) point.y = getContainerSize().height - point.y;
    std::int64_t index = _rawIndexFromOffset(point, mode);
    if (index == -1) return -1;
    index = std::max<std::int64_t>(index, 0);
    // An unfilled last line can yield an index with no cell. With seven cells in lines of three,
    // the last line ends at index 8, so the answer is -1.
    return index >= cellCount() ? -1 : index;
}

void ZubGridView::sortShownCells() {
    if (!shownDirty) return;
    // New cells are appended at the back, so front and back are the lowest and highest index only
    // after this sort.
    cellsShown.stableSort(
        [](const TableViewCell* a, const TableViewCell* b) { return a->getIdx() < b->getIdx(); });
    shownDirty = false;
}

void ZubGridView::rebuildShownIndexes() {
    shownIndexes.clear();
    for (const TableViewCell* cell : cellsShown) shownIndexes.insert(cell->getIdx());
}

void ZubGridView::unhighlightTouchedCell() {
    TableViewCell* cell = touchedCell;
    if (!cell) return;
    // Cleared before the delegate is told, so a call back into the grid cannot report the same
    // cell twice.
    touchedCell = nullptr;
    if (delegate) delegate->tableCellUnhighlight(this, cell);
}

void ZubGridView::scrollViewDidScroll(ScrollView* view) {
    const std::int64_t count = cellCount();
    if (count == 0) return;
    sortShownCells();

    const Vec2 offset = getContentOffset();
    const float scaleX = getContainer()->getScaleX();
    const float scaleY = getContainer()->getScaleY();
    const Size& viewSize = getViewSize();
    const bool topDown = fillOrder == VerticalFillOrder::TOP_DOWN;

    // The container's offset, negated, is the visible corner in content coordinates. Top-down, the
    // near edge is the upper one: with content 500 high, a view of 200 and offset y -300 it is 300
    // + 200 = 500, which flips to 0, the first line.
    const Vec2 nearEdge =
        topDown ? Vec2(-offset.x, -offset.y + viewSize.height / scaleY) : Vec2(-offset.x, -offset.y);
    std::int64_t start = _indexFromOffset(nearEdge, 1);
    if (start == -1) start = count - 1;
    const Vec2 farEdge =
        topDown ? Vec2(-offset.x + viewSize.width / scaleX, -offset.y)
                : Vec2(-offset.x + viewSize.width / scaleX, -offset.y + viewSize.height / scaleY);
    std::int64_t end = _indexFromOffset(farEdge, 2);
    // -1 here means past the content or in the empty part of the last line; either way the last
    // cell ends the band.
    if (end == -1) end = count - 1;

    // Each call removes the front cell from the list, which is what ends the loop.
    while (!cellsShown.empty() && cellsShown.front()->getIdx() < start) {
        _moveCellOutOfSight(cellsShown.front());
    }
    const std::int64_t lastValid = std::max<std::int64_t>(count - 1, 0);
    while (!cellsShown.empty()) {
        const std::int64_t index = cellsShown.back()->getIdx();
        if (index > lastValid || index <= end) break;
        _moveCellOutOfSight(cellsShown.back());
    }
    for (std::int64_t i = start; i <= end; ++i) {
        // Cells already shown are skipped, since updateCellAtIndex would recycle and request them
        // again.
        if (!shownIndexes.contains(i)) updateCellAtIndex(i);
    }
    if (delegate) delegate->scrollViewDidScroll(this);
}

void ZubGridView::_moveCellOutOfSight(TableViewCell* cell) {
    // A recycled cell shows another entry or none, so it can no longer be the one pressed.
    if (cell == touchedCell) unhighlightTouchedCell();
    // The delegate is told while the cell still has its index and its parent.
    if (delegate) delegate->tableCellWillRecycle(this, cell);
    cellsFree.pushBack(cell);
    cellsShown.eraseObject(cell);
    shownDirty = true;
    // The index is read before reset, which may clear it.
    shownIndexes.erase(cell->getIdx());
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
}

void ZubGridView::_addCellIfNecessary(TableViewCell* cell) {
    if (cell->getParent() != getContainer()) getContainer()->addChild(cell);
    cellsShown.pushBack(cell);
    // The cell must already carry its index, because the set is filled from it.
    shownIndexes.insert(cell->getIdx());
    shownDirty = true;
}

TableViewCell* ZubGridView::dequeueCell() {
    if (cellsFree.empty()) return nullptr;
    TableViewCell* cell = cellsFree.front();
    // Out of the free list, handed back autoreleased; not a request hold.
    cell->retain();
    cell->autorelease();
    cellsFree.erase(0);
    return cell;
}

void ZubGridView::reloadData() {
    lastDirection = -1;
    // Works on a copy, so delegate calls that change cellsShown do not disturb the loop.
    const platform::RefVector<TableViewCell> shown = cellsShown;
    for (TableViewCell* cell : shown) {
        if (cell == touchedCell) unhighlightTouchedCell();
        if (delegate) delegate->tableCellWillRecycle(this, cell);
        cellsFree.pushBack(cell);
        cell->reset();
        if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
    }
    shownIndexes.clear();
    cellsShown.clear();
    _updateCellPositions();
    _updateContentSize();
    // Fills the visible band even if setting the offset reported no scroll; cells already made by
    // such a report are not requested twice.
    if (cellCount() >= 1) scrollViewDidScroll(this);
}

void ZubGridView::updateCell() {
    // The indexes are collected first because each update removes and adds entries in cellsShown.
    std::vector<std::int64_t> indexes;
    indexes.reserve(cellsShown.size());
    for (const TableViewCell* cell : cellsShown) indexes.push_back(cell->getIdx());
    for (std::int64_t index : indexes) updateCellAtIndex(index);
}

void ZubGridView::updateCellAtIndex(std::int64_t index) {
    const std::int64_t count = cellCount();
    if (index < 0 || count == 0 || index >= count) return;
    if (shownIndexes.contains(index)) {
        // Recycled before the data source is asked, so dequeueCell can already hand this cell out
        // again.
        if (TableViewCell* old = cellAtIndex(index)) _moveCellOutOfSight(old);
    }
    TableViewCell* cell = dataSource->tableCellAtIndex(this, index);
    // Without a cell the index stays out of shownIndexes, so the next scroll over it asks again.
    if (!cell) return;
    _setIndexForCell(index, cell);
    _addCellIfNecessary(cell);
}

TableViewCell* ZubGridView::cellAtIndex(std::int64_t index) const {
    if (!shownIndexes.contains(index)) return nullptr;
    for (TableViewCell* cell : cellsShown) {
        if (cell->getIdx() == index) return cell;
    }
    return nullptr;
}

void ZubGridView::insertCellAtIndex(std::int64_t index) {
    const std::int64_t count = cellCount();
    if (index < 0 || count == 0 || index >= count) return;
    // Everything from the found cell to the end of the list gets renumbered, which is right only
    // in index order. Inserting at 4 with 3, 4 and 5 shown makes them 3, 5 and 6 and leaves 4 for
    // the new cell.
    sortShownCells();
    if (TableViewCell* found = cellAtIndex(index)) {
        for (auto i = static_cast<std::size_t>(cellsShown.getIndex(found)); i < cellsShown.size(); ++i) {
            TableViewCell* cell = cellsShown.at(i);
            cell->setIdx(cell->getIdx() + 1);
        }
    }
    if (TableViewCell* added = dataSource->tableCellAtIndex(this, index)) {
        added->setIdx(index);
        _addCellIfNecessary(added);
    }
    // The renumbering bypassed the set: in that example it still lacks 6.
    rebuildShownIndexes();
    _updateCellPositions();
    _updateContentSize();
    // Placed on the new offsets: the old ones hold nothing for the index past the old last cell
    // of an unfilled line, and a top-down grid that grew a line moves every cell down.
    for (TableViewCell* cell : cellsShown) _setIndexForCell(cell->getIdx(), cell);
}

void ZubGridView::removeCellAtIndex(std::int64_t index) {
    const std::int64_t count = cellCount();
    if (index < 0 || count == 0 || index >= count) return;
    sortShownCells();
    TableViewCell* found = cellAtIndex(index);
    if (!found) return;
    // Taken before the removal; afterwards the same place holds the cell that followed.
    const auto place = static_cast<std::size_t>(cellsShown.getIndex(found));
    _moveCellOutOfSight(found);
    _updateCellPositions();
    // Every later cell moves down one index, the one right after the gap too: leaving it would
    // give it and its successor the same index and keep the gap open. The content keeps its size.
    for (std::size_t i = place; i < cellsShown.size(); ++i) {
        TableViewCell* cell = cellsShown.at(i);
        _setIndexForCell(cell->getIdx() - 1, cell);
    }
    // Removing 4 from 3, 4 and 5 leaves the set with 3 and 5, while the cells now carry 3 and 4.
    rebuildShownIndexes();
}

bool ZubGridView::onTouchBegan(platform::Touch* touch, platform::Event* event) {
    if (!isVisibleInTree()) return false;
    // A touch the scroll view refuses never reaches the other handlers, so it must not pick a cell.
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    // Only a single finger presses a cell; a second one ends the press.
    if (getTrackedTouchCount() == 1) {
        const Vec2 point = getContainer()->convertTouchToNodeSpace(touch);
        const std::int64_t index = _indexFromOffset(point, 0);
        touchedCell = index != -1 ? cellAtIndex(index) : nullptr;
        if (touchedCell && delegate) delegate->tableCellHighlight(this, touchedCell);
    } else {
        unhighlightTouchedCell();
    }
    return true;
}

void ZubGridView::onTouchMoved(platform::Touch* touch, platform::Event* event) {
    // The base class goes first so that isTouchMoved takes this movement into account. Once it is
    // a drag, the press is dropped and lifting the finger selects nothing.
    ScrollView::onTouchMoved(touch, event);
    if (touchedCell && isTouchMoved()) unhighlightTouchedCell();
}

void ZubGridView::onTouchEnded(platform::Touch* touch, platform::Event* event) {
    TableViewCell* cell = touchedCell;
    touchedCell = nullptr;
    // The delegate may close the screen that holds this grid.
    retain();
    if (cell && delegate && isVisibleInTree()) {
        // The bounding box is in the parent's space and the touch in world space, so the origin is
        // converted before comparing.
        Rect box = getBoundingBox();
        if (getParent()) box.origin = getParent()->convertToWorldSpace(box.origin);
        if (box.containsPoint(touch->getLocation())) {
            delegate->tableCellUnhighlight(this, cell);
            delegate->tableCellTouched(this, cell);
        }
    }
    // Reached even while hidden, or the scroll view would keep the lifted touch tracked.
    ScrollView::onTouchEnded(touch, event);
    // Comes last, because this may be the final reference and no member may be used after it.
    release();
}

void ZubGridView::onTouchCancelled(platform::Touch* touch, platform::Event* event) {
    ScrollView::onTouchCancelled(touch, event);
    // Ends the press without reporting a touched cell.
    unhighlightTouchedCell();
}
