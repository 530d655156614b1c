#pragma once
#include <string>

#include "platform/core/color.h"
#include "toolkit/node_forwards.h"

// The makers the HUD's strips and boxes build from. A picture, font or skeleton the resources lack
// must not take the HUD down: each gives a stand-in and a log line naming the part.
namespace hud_parts {

inline constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";

// The HUD's colours.
inline constexpr platform::Color3B kIvory{247, 245, 235};
inline constexpr platform::Color3B kWarning{255, 106, 73};
inline constexpr platform::Color3B kYellow{246, 206, 44};
inline constexpr platform::Color3B kGreyBlue{169, 178, 193};
inline constexpr platform::Color3B kLightGreen{172, 244, 88};
inline constexpr platform::Color3B kLilac{189, 181, 242};
inline constexpr platform::Color3B kSand{217, 214, 198};
inline constexpr platform::Color3B kTeamCyan{68, 222, 245};

// A label of the HUD's font; the system font when the font file is missing.
ZubNode::ZubLabel* label(const std::string& text, float size);
// A label of a bitmap font at that size; the system font when the font file is missing.
ZubNode::ZubLabel* bitmapLabel(const std::string& text, const std::string& font, float size, const char* part);
// A sprite of a cached frame, or an empty sprite.
platform::Sprite* frameSprite(const std::string& name, const char* part);
// A nine-slice sprite of an image file or a cached frame, or an empty one.
platform::Scale9Sprite* scale9(bool fromFile, const std::string& image, const char* part);
// A sprite of an image file, or an empty sprite.
platform::Sprite* fileSprite(const std::string& file, const char* part);
// The skeleton of `base`.json and `base`.atlas, or null with a log line.
platform::SkeletonAnimation* skeleton(const std::string& base, float scale, const char* part);
// Cuts text to 15 UTF-16 units followed by "..." when longer.
std::string cutTitle(const std::string& text);
// Cuts text to its first line, then as `cutTitle`.
std::string shortTitle(const std::string& text);
// The ad-skip pass (shop record 4003) has days left: adverts are skipped.
bool hasAdSkipPass();

}  // namespace hud_parts
