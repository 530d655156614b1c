#pragma once
#include "platform/core/color.h"

// What the arena scene's parts share: the arena kinds and the overlays' font and colours.
namespace arena_look {

inline constexpr int kRankedArena = 0;
inline constexpr int kGrandArena = 1;
inline constexpr int kGuildArena = 2;
inline constexpr int kNewArena = 3;
inline constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
inline constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
inline const platform::Color3B kTextColour(247, 245, 235);
inline const platform::Color3B kMyBarColour(102, 243, 246);
inline const platform::Color3B kMyColour(73, 186, 251);
inline const platform::Color3B kEnemyColour(255, 106, 73);
inline const platform::Color4B kOutline(0, 0, 0, 255);
// Track of the round buff's animation.
inline constexpr int kBuffTrack = 1;
inline constexpr const char* kGrayMarker = "res/ui/common/common_alarm_gray.png";

}  // namespace arena_look
