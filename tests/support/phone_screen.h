#pragma once
#include "platform/runtime/director.h"

namespace support {

// The phone screen the game's popups are laid out for: 750 x 1334 points on a window of that
// size. The director's fresh window already has that size, so a scene built before the call keeps
// its layout. Returns the visible size that results.
inline platform::Size usePhoneScreen() {
    auto* director = platform::Director::getInstance();
    director->setFrameSize(platform::Size(750, 1334));
    director->setDesignResolutionSize(750, 1334, platform::ResolutionPolicy::SHOW_ALL);
    return director->getVisibleSize();
}

}  // namespace support
