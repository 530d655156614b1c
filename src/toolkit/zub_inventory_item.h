#pragma once
#include <string>

#include "platform/scene/sprite.h"
#include "toolkit/node_forwards.h"

namespace ZubNode {

class ZubInventoryInfo;

// One slot of a ZubInventory: the slot picture with the info's icon over a faint copy of it and
// its count in the bottom-right corner. An empty slot shows the picture alone.
class ZubInventoryItem : public platform::Sprite {
public:
    // Null when the slot picture cannot be shown.
    static ZubInventoryItem* create(const std::string& slotFile, int index);
    bool init(const std::string& slotFile, int index);

    virtual int getInventoryIndex() { return inventoryIndex; }
    virtual void setInventoryIndex(int index) { inventoryIndex = index; }

    // Shows the info, or nothing without one.
    void redraw();
    // Back to the slot's centre after a drag moved the icon.
    void repositionIcon();

    const char* getTypeName() const override { return "ZubInventoryItem"; }

    // Borrowed: the grid's owner keeps it alive.
    ZubInventoryInfo* info = nullptr;
    platform::Sprite* iconBackground = nullptr;
    platform::Sprite* icon = nullptr;
    platform::Label* countLabel = nullptr;

protected:
    ZubInventoryItem() = default;

private:
    int inventoryIndex = 0;
};

}  // namespace ZubNode
