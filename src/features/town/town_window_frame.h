#pragma once
#include <string>

#include "toolkit/node_forwards.h"

class PopupBase;

// The frame of the town's facility windows created on each visit: the popup sized to the screen
// below the HUD's top bar, the town background, the title and the close button that hides the
// popup. Answers the background, which the window builds on.
namespace town_window {

platform::Scale9Sprite* addFrame(PopupBase& popup, const std::string& titleKey, const std::string& screen);

}  // namespace town_window
