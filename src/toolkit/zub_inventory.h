#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/layer.h"

namespace ZubNode {

class ZubInventoryInfo;
class ZubInventoryItem;

// A rectangle of equal slots whose contents the player swaps by dragging one slot onto another
// and reports by tapping. The grid keeps no game state: the owner hands it the infos, each info
// learns its new slot after a swap, and a tap reaches the tap callback.
class ZubInventory : public platform::Layer {
public:
    using TapCallback = std::function<void(ZubInventoryItem*)>;

    // Null when the slot picture cannot be measured.
    static ZubInventory* create(const std::string& slotFile, int columns, int rows, int gapX, int gapY);
    bool init(const std::string& slotFile, int columns, int rows, int gapX, int gapY);
    // Lays out the slots, 0 at the top-left, numbered left to right, then down.
    void initChild();

    // Puts every info of the owner's list into the slot it names; slots no info names keep what
    // they showed. An info naming a slot the grid lacks is left out with a log line.
    void redraw();
    void swapItem(ZubInventoryItem* a, ZubInventoryItem* b);

    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchMoved(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;
    // Ends the drag like a touch lifted away from every slot, so no icon stays displaced.
    void onTouchCancelled(platform::Touch* touch, platform::Event* event) override;

    ZubInventoryItem* getItem(int index) const;
    const char* getTypeName() const override { return "ZubInventory"; }

    std::string slotFile;
    int columns = 0;
    int rows = 0;
    int gapX = 0;
    int gapY = 0;
    platform::Size slotSize;
    std::map<int, ZubInventoryItem*> items;
    // The owner's, set before the first redraw.
    std::vector<ZubInventoryInfo*>* infos = nullptr;
    ZubInventoryItem* dragged = nullptr;
    TapCallback tapCallback;
    bool moved = false;

protected:
    ZubInventory() = default;

private:
    // The first slot under a point of the grid's space, other than `except`.
    ZubInventoryItem* itemAt(const platform::Vec2& point, const ZubInventoryItem* except) const;
    void endDrag(ZubInventoryItem* target);
};

}  // namespace ZubNode
