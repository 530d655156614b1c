#pragma once

namespace platform {

enum class ResolutionPolicy {
    // The whole design area shows, letterboxed to keep its aspect ratio.
    SHOW_ALL,
    // The design height fills the window; the width follows the window's aspect ratio.
    FIXED_HEIGHT,
};

}  // namespace platform
