#pragma once
#include "platform/ui/menu_item.h"

namespace ZubNode {

// A menu item of ZubMenu: it may answer touches over a rectangle other than its drawn size.
class ZubMenuItem : public platform::MenuItem {
public:
    static ZubMenuItem* create();
    const char* getTypeName() const override { return "ZubMenuItem"; }

    // A zero size goes back to the content size.
    void setTouchRect(const platform::Size& size) { touchSize_ = size; }
    // In the parent's space, placed by position and anchor like the content rectangle.
    platform::Rect getTouchRect() const;

protected:
    ZubMenuItem() = default;

private:
    platform::Size touchSize_;
};

}  // namespace ZubNode
