#pragma once
#include "platform/ui/menu.h"

namespace ZubNode {

// The tap-to-activate menu of small image-button groups (a popup's close button, typically).
// Only ZubMenuItem children take part, each hit by its own touch rectangle.
class ZubMenu : public platform::Menu {
public:
    static ZubMenu* create();
    const char* getTypeName() const override { return "ZubMenu"; }

protected:
    ZubMenu() = default;

    // The top-most visible, enabled ZubMenuItem whose touch rectangle holds the touch. Positions,
    // anchors and sizes count; the scale and rotation of the menu and its items do not.
    platform::MenuItem* getItemForTouch(platform::Touch* touch) override;
};

}  // namespace ZubNode
