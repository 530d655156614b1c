#pragma once
#include <string>

#include "platform/core/ref.h"

namespace ZubNode {

// What one slot of a ZubInventory shows. The owner subclasses it, keeps it alive while the grid
// shows it, and learns of every move through setInventoryIndex.
class ZubInventoryInfo : public platform::Ref {
public:
    ~ZubInventoryInfo() override = default;

    // The slot, 0 at the top-left, that the info wants to be shown in.
    virtual int getInventoryIndex() = 0;
    // The slot the info was moved to.
    virtual void setInventoryIndex(int index) = 0;
    // The number written on the slot.
    virtual int getCount() = 0;
    // The owner's own use; the grid never calls it.
    virtual int getInventoryType() { return 0; }
    virtual std::string getIconPath() = 0;
};

}  // namespace ZubNode
