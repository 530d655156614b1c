/*
 * Lays out a grid of slot sprites and turns one finger's touch into a swap of two slots' contents
 * or a tap report. create() runs init(), which measures the slot picture, and then initChild(),
 * which needs that size to place the slots. The touch handlers share `dragged` and `moved`: a
 * touch is claimed on a filled slot, moves shift that slot's icon, and both lift and cancel finish
 * in endDrag(). The slots themselves stay put; redraw() and swapItem() change which info each one
 * points to.
 */
#include "toolkit/zub_inventory.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/input/touch.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_inventory_info.h"
#include "toolkit/zub_inventory_item.h"

namespace ZubNode {

ZubInventory* ZubInventory::create(const std::string& slotFile, int columns, int rows, int gapX, int gapY) {
    auto* grid = new ZubInventory;
    if (!grid->init(slotFile, columns, rows, gapX, gapY)) {
        delete grid;
        return nullptr;
    }
    grid->initChild();
    grid->autorelease();
    return grid;
}

bool ZubInventory::init(const std::string& file, int columnCount, int rowCount, int horizontalGap, int verticalGap) {
    if (!Layer::init()) return false;
    slotFile = file;
    columns = columnCount;
    rows = rowCount;
    gapX = horizontalGap;
    gapY = verticalGap;
    platform::Sprite* measure = platform::Sprite::create(slotFile);
    if (measure == nullptr) {
        platform::Log::warning("Inventory grid: no slot picture " + slotFile);
        return false;
    }
    slotSize = measure->getContentSize();
    setAnchorPoint(platform::Vec2::ZERO);
    setIgnoreAnchorPointForPosition(false);
    // Gaps lie only between slots, hence the minus one: 4 columns of width 80 with a gap of 10
    // make 350.
    setContentSize(platform::Size(slotSize.width * static_cast<float>(columns) + static_cast<float>(gapX * (columns - 1)),
                                  slotSize.height * static_cast<float>(rows) + static_cast<float>(gapY * (rows - 1))));
    registerTouchListener(true);
    // Cleared here, so the owner has to set the callback after create().
    tapCallback = nullptr;
    return true;
}

void ZubInventory::initChild() {
    const float height = getContentSize().height;
    for (int i = 0; i < columns * rows; ++i) {
        ZubInventoryItem* item = ZubInventoryItem::create(slotFile, i);
        // A slot that could not be made leaves no entry in `items`, and getItem() returns null for
        // its index.
        if (item == nullptr) continue;
        item->redraw();
        const int column = i % columns;
        const int row = i / columns;
        // Rows are counted down from the top edge because y grows upwards. With 4 columns and 2
        // rows of 80 by 80 slots and gaps of 10, slot 6 is column 2, row 1, and its centre is at x
        // 220, y 40.
        item->setPosition(slotSize.width * 0.5f + (slotSize.width + static_cast<float>(gapX)) * static_cast<float>(column),
                          height - slotSize.height * 0.5f -
                              (slotSize.height + static_cast<float>(gapY)) * static_cast<float>(row));
        addChild(item);
        items.emplace(i, item);
    }
}

ZubInventoryItem* ZubInventory::getItem(int index) const {
    const auto found = items.find(index);
    return found != items.end() ? found->second : nullptr;
}

void ZubInventory::redraw() {
    if (infos == nullptr) return;
    // The owner's list may change under a redrawn slot's feet; the copy and its holds keep every
    // info alive for the whole pass.
    const std::vector<ZubInventoryInfo*> shown = *infos;
    for (ZubInventoryInfo* info : shown) {
        if (info != nullptr) info->retain();
    }
    for (ZubInventoryInfo* info : shown) {
        if (info == nullptr) continue;
        const int index = info->getInventoryIndex();
        ZubInventoryItem* item = getItem(index);
        if (item == nullptr) {
            platform::Log::warning("Inventory grid: an info names slot " + std::to_string(index) + " of " +
                                   std::to_string(columns * rows));
            continue;
        }
        // If two infos name the same slot, the later one in the list stays. The slot stores a bare
        // pointer, and the holds taken above end with this pass.
        item->info = info;
        item->redraw();
    }
    for (ZubInventoryInfo* info : shown) {
        if (info != nullptr) info->release();
    }
}

// Either slot may be empty: the null is swapped like an info, which makes the swap a plain move.
// Slot numbers stay with the slots, so each info is told the number of the slot it now sits in.
void ZubInventory::swapItem(ZubInventoryItem* a, ZubInventoryItem* b) {
    if (a == nullptr || b == nullptr) return;
    std::swap(a->info, b->info);
    a->redraw();
    b->redraw();
    for (ZubInventoryItem* item : {a, b}) {
        if (item->info != nullptr) item->info->setInventoryIndex(item->getInventoryIndex());
    }
}

ZubInventoryItem* ZubInventory::itemAt(const platform::Vec2& point, const ZubInventoryItem* except) const {
    for (const auto& [index, item] : items) {
        if (item != except && item->getBoundingBox().containsPoint(point)) return item;
    }
    return nullptr;
}

bool ZubInventory::onTouchBegan(platform::Touch* touch, platform::Event*) {
    // While one drag runs, further touches are refused; endDrag() opens the grid again by clearing
    // `dragged`.
    if (dragged != nullptr || !isVisibleInTree()) return false;
    ZubInventoryItem* item = itemAt(convertTouchToNodeSpace(touch), nullptr);
    if (item == nullptr || item->info == nullptr) return false;
    dragged = item;
    // Raised above its sibling slots so the icon is not drawn beneath them while it travels.
    dragged->setLocalZOrder(1);
    moved = false;
    return true;
}

void ZubInventory::onTouchMoved(platform::Touch* touch, platform::Event*) {
    if (dragged == nullptr) return;
    // One move event, however small, rules out a tap.
    moved = true;
    // The icon is a child of the slot, so the point must be in the slot's space, not the grid's.
    dragged->icon->setPosition(dragged->convertTouchToNodeSpace(touch));
}

void ZubInventory::onTouchEnded(platform::Touch* touch, platform::Event*) {
    if (dragged == nullptr) return;
    // The dragged slot is left out of the search, so dropping an icon on its own slot finds no
    // target and swaps nothing.
    endDrag(itemAt(convertTouchToNodeSpace(touch), dragged));
}

void ZubInventory::onTouchCancelled(platform::Touch*, platform::Event*) {
    if (dragged == nullptr) return;
    // Keeps endDrag() from reporting a cancelled touch as a tap.
    moved = true;
    endDrag(nullptr);
}

void ZubInventory::endDrag(ZubInventoryItem* target) {
    ZubInventoryItem* item = dragged;
    if (target != nullptr) swapItem(item, target);
    if (!moved && tapCallback) tapCallback(item);
    item->setLocalZOrder(0);
    // The icon sprite belongs to the slot: after a swap it already shows the other info and only
    // has to return to the centre.
    item->repositionIcon();
    dragged = nullptr;
}

}  // namespace ZubNode
