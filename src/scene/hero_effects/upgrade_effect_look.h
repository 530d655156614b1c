#pragma once
#include <string>

#include "platform/core/color.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "toolkit/node_forwards.h"

// The overlay's font and colours, shared by its hero and equipment results.
namespace upgrade_look {

inline constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
inline const platform::Color3B kOffWhite{247, 245, 235};
inline const platform::Color3B kGreen{172, 244, 88};
inline const platform::Color3B kGrey{174, 172, 160};
inline const platform::Color3B kRed{255, 106, 73};
inline const platform::Color3B kGold{246, 206, 44};

// A hidden label of the overlay's font; the system font stands in when the font file is missing.
ZubNode::ZubLabel* label(float size, const platform::Color3B& colour, bool outline);
// Frames first (icons are sheet frames), then files; a picture found in neither keeps the last one.
void showPicture(platform::Sprite* sprite, const std::string& picture);
// What the layer above registered.
const UpgradeEffect::Parts& parts();

}  // namespace upgrade_look
