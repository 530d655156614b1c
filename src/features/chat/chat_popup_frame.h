#pragma once
#include <string>

#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"

class PopupBase;

// The frame the chat's card and block list share: the panel centred on the screen, its title 40
// below the top, the close button 40 in from the top-right corner (taking touches over twice its
// picture) and the 680 by 120 bottom panel 34 above the panel's bottom.
namespace chat_popup_frame {

struct Frame {
    platform::Scale9Sprite* panel = nullptr;
    platform::Scale9Sprite* bottom = nullptr;
};

Frame build(PopupBase& popup, const platform::Size& visibleSize, const platform::Size& size, const std::string& titleKey,
            const std::string& screen);

}  // namespace chat_popup_frame
