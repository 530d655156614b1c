#pragma once
#include <string>

#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"

class PopupBase;

namespace dev_tools {

struct Frame {
    platform::Scale9Sprite* panel = nullptr;
    // The y of the title's lower edge, in the panel's coordinates.
    float titleBottom = 0.0f;
};

// A developer popup's panel centred on the screen, with its dark brown title at the top and the
// close button, which hides the popup, at the top-right corner.
Frame frame(PopupBase* popup, const platform::Size& size, const std::string& title);

}  // namespace dev_tools
