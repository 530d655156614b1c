#pragma once

namespace platform {
class Sprite;
}  // namespace platform

// A guild logo's layer by number, as the logo is stacked: 0 the edge, 1 the background, 2 the
// symbol; null for any other number.
inline platform::Sprite* guildLogoLayer(int layer, platform::Sprite* edge, platform::Sprite* background,
                                        platform::Sprite* symbol) {
    switch (layer) {
        case 0: return edge;
        case 1: return background;
        case 2: return symbol;
        default: return nullptr;
    }
}
