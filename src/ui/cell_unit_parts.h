#pragma once
#include <cstdint>
#include <string>

#include "platform/core/color.h"
#include "toolkit/node_forwards.h"

// What the hero cell's files share to build and redraw its parts.
namespace unit_cell_parts {

inline constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
// Grade-point flags, from below the first step to above the last.
inline constexpr const char* kGradeFlags[] = {
    "res/ui/unit/unit_icon_flag_01.png", "res/ui/unit/unit_icon_flag_02.png", "res/ui/unit/unit_icon_flag_03.png",
    "res/ui/unit/unit_icon_flag_04.png"};
// The flag of a grade point against the settings' green, blue and purple steps.
const char* gradeFlagOf(float gradePoint);

// A sprite of a cached frame; an empty sprite and a log line when the sheet lacks it.
platform::Sprite* frameSprite(const std::string& name);
// A bitmap-font label; the system font when the font file is missing.
ZubNode::ZubLabel* bitmapLabel(const std::string& font, float size, const platform::Color3B& color);
// A dark copy laid over the portrait.
void cover(platform::Node* node, float scale, std::uint8_t opacity);

}  // namespace unit_cell_parts
