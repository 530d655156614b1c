/*
 * Flattens the node tree under the root into entries and serves them as the grid's rows.
 * setTotalHierarchyData walks the tree into allInfos; setViewHierarchyData filters that into
 * viewInfos and reloads the grid, whose callbacks read viewInfos alone. The walk must come before
 * the filter, as in changeNode and onClick_Refresh. A touch only filters again, so nodes added
 * since the last walk are not listed until a refresh or a new root.
 */
#include "platform/scene/label.h"
#include "platform/ui/table_view_cell.h"
#include "toolkit/zub_hierarchy.h"

namespace {

using platform::Color3B;
using platform::Vec2;

// Children of a list cell.
constexpr int kTagBar = 1;
constexpr int kTagArrow = 2;
constexpr int kTagName = 3;

constexpr float kListTextSize = 20.0f;
constexpr float kIndent = 12.0f;
constexpr float kNameOffset = 16.0f;
constexpr const char* kArrowOpen = "\u25BC";
// The variation selector asks for the text form, not the emoji one.
constexpr const char* kArrowClosed = "\u25B6\uFE0E";

}  // namespace

void ZubHierarchy::setTotalHierarchyData() {
    // The selection is one of the entries going away.
    clearSelection();
    viewInfos.clear();
    allInfos.clear();
    if (root) listChildren(root, 0, nullptr);
}

// Depth first, each entry ahead of its children, so a parent stands directly above its subtree.
// The root itself is not listed; its children have depth 0. Nodes below the depth limit are left
// out with everything under them.
void ZubHierarchy::listChildren(platform::Node* parent, int depth, InfoHierarchy* parentInfo) {
    if (depth > InfoHierarchy::kMaxDepth) return;
    for (platform::Node* child : parent->getChildren()) {
        // Wherever it sits; listed, its entries would hold it and it them.
        if (child == this) continue;
        InfoHierarchy* info = InfoHierarchy::create();
        info->setData(root, child, depth, parentInfo);
        allInfos.pushBack(info);
        listChildren(child, depth + 1, info);
    }
}

void ZubHierarchy::setViewHierarchyData() {
    // Measured before the reload, which can move the minimum. If that goes from -700 to -940 while
    // the offset was -600, the distance is 100 and the new offset -840.
    const float fromTop = grid->getContentOffset().y - grid->getMinContainerOffset().y;
    viewInfos.clear();
    for (InfoHierarchy* info : allInfos) {
        if (info->isView()) viewInfos.pushBack(info);
    }
    grid->reloadData();
    // The grid does not bounce, so the offset stays inside its range.
    grid->setContentOffset(Vec2(grid->getContentOffset().x, grid->getMinContainerOffset().y + fromTop));
    // Refreshes the panel for every caller; the outline is left to them.
    drawEditBox();
}

platform::Size ZubHierarchy::cellSizeForTable(ZubGridView* view) {
    return {view->getViewSize().width, kCellHeight};
}

std::int64_t ZubHierarchy::numberOfCellsInTableView(ZubGridView* view) {
    return static_cast<std::int64_t>(viewInfos.size());
}

// Makes the fixed parts only. The tags are how tableCellAtIndex finds them again, and the bar goes
// in first to lie behind the texts.
platform::TableViewCell* ZubHierarchy::makeCell() const {
    platform::TableViewCell* cell = platform::TableViewCell::create();
    if (platform::Node* bar = plainBox({grid->getViewSize().width, kCellHeight}, Color3B::YELLOW, 100)) {
        bar->setAnchorPoint(Vec2::ZERO);
        cell->addChild(bar, 0, kTagBar);
    }
    for (int tag : {kTagArrow, kTagName}) {
        platform::Label* label = text("", kListTextSize);
        label->setAnchorPoint(Vec2(0.0f, 0.5f));
        cell->addChild(label, 0, tag);
    }
    return cell;
}

// A reused cell still shows its former row, so everything that varies is set again, the bar's and
// arrow's visibility included.
platform::TableViewCell* ZubHierarchy::tableCellAtIndex(ZubGridView* view, std::int64_t index) {
    platform::TableViewCell* cell = view->dequeueCell();
    if (!cell) cell = makeCell();
    if (index < 0 || static_cast<std::size_t>(index) >= viewInfos.size()) return cell;
    const InfoHierarchy* info = viewInfos.at(static_cast<std::size_t>(index));
    const platform::Node* node = info->getNode();
    // Depth 2 puts the arrow at 24 and the name at 40.
    const float x = static_cast<float>(info->getDepth()) * kIndent;
    // An entry whose node is gone is greyed like a hidden one, and its arrow is not shown.
    const Color3B& color = node && node->isVisible() ? Color3B::WHITE : Color3B::GRAY;

    if (platform::Node* bar = cell->getChildByTag(kTagBar)) bar->setVisible(info->isSelected());
    if (auto* arrow = cell->getChildByTag<platform::Label>(kTagArrow)) {
        arrow->setVisible(node && node->getChildrenCount() > 0);
        arrow->setString(info->isOpen() ? kArrowOpen : kArrowClosed);
        arrow->setPosition(x, kCellHeight / 2.0f);
        arrow->setColor(color);
    }
    if (auto* name = cell->getChildByTag<platform::Label>(kTagName)) {
        name->setString(info->getClassName());
        name->setPosition(x + kNameOffset, kCellHeight / 2.0f);
        name->setColor(color);
    }
    return cell;
}

void ZubHierarchy::tableCellTouched(ZubGridView* view, platform::TableViewCell* cell) {
    // Drops the reference but not the entry's selected flag, by which the loop below recognises a
    // second touch.
    clearSelection();
    selectBox->setVisible(false);
    const std::int64_t index = cell->getIdx();
    const InfoHierarchy* touched = index >= 0 && static_cast<std::size_t>(index) < viewInfos.size()
                                       ? viewInfos.at(static_cast<std::size_t>(index))
                                       : nullptr;
    for (InfoHierarchy* info : viewInfos) {
        // Every other row is deselected, and so is a touched entry that fails isNode, leaving
        // nothing selected.
        if (info != touched || !info->isNode()) {
            info->setSelected(false);
            continue;
        }
        // A second touch on the selection opens or closes it.
        if (info->isSelected()) info->setOpen(!info->isOpen());
        info->setSelected(true);
        // The selection's own reference, let go when another is selected; not a request hold.
        info->retain();
        selectedInfo = info;
        // Set before setViewHierarchyData runs, because drawEditBox reads it there together with
        // selectedInfo.
        textEditable = info->getClassName() == "ZubLabel" || info->getClassName() == "Label";
        if (info->getNode()->isVisible() && info->isParentVisible()) drawSelectBox();
    }
    // Kept outside the loop, since it rebuilds the very list being iterated.
    setViewHierarchyData();
}
