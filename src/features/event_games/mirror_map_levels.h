#pragma once
#include <array>

#include "data/event_battles/e_mirror_level.h"
#include "platform/core/color.h"
#include "toolkit/zub_button_item.h"

// What the mirror map's screens show of each level, 0 easy to 3 extreme.
namespace mirror_map {

inline constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";

struct Level {
    const char* tabText;
    const char* icon;
    // The cleared count in the board's title.
    platform::Color3B titleColour;
    // Keys one tile's opening costs.
    int keyCost;
};

inline const std::array<Level, kMirrorLevels> kLevels = {{
    {"common_915", "res/ui/common/common_icon_difficulty_easy.png", {88, 214, 84}, 1},
    {"common_3187", "res/ui/common/common_icon_difficulty_normal.png", {255, 168, 38}, 1},
    {"common_1023", "res/ui/common/common_icon_difficulty_hard.png", {235, 52, 52}, 1},
    {"common_3243", "res/ui/common/common_icon_difficulty_extreme.png", {112, 16, 227}, 3},
}};

// Levels outside 0..3 read as the last.
inline const Level& levelOf(int level) {
    return kLevels[static_cast<std::size_t>(level >= 0 && level < kMirrorLevels ? level : kMirrorLevels - 1)];
}

// A level tab: lit while it is the shown one.
inline void drawTabLook(ZubNode::ZubButtonItem* tab, bool shown) {
    constexpr const char* kOn = "res/ui/common/common_tap_on.png";
    tab->setTexture(shown ? kOn : "res/ui/common/common_tap_off.png", kOn);
}

// The continuous-battle toggle: lit while the mode is on.
inline void drawToggleLook(ZubNode::ZubButtonItem* toggle, bool on) {
    constexpr const char* kOn = "res/ui/common/common_btn_11.png";
    constexpr const char* kOff = "res/ui/common/common_btn_11_off.png";
    toggle->setTexture(on ? kOn : kOff, kOn, kOff);
}

}  // namespace mirror_map
