/*
 * Shared constants for the raid board: colours, a font path and the click sound. Being inline,
 * each has one definition across all source files that include the header.
 */
#pragma once
#include "platform/core/color.h"

// The guild raid board's palette.
namespace raid_look {

inline const platform::Color3B kNearWhite(247, 245, 235);
inline const platform::Color3B kDarkBrown(94, 72, 50);
inline const platform::Color3B kBrown(187, 114, 61);
inline const platform::Color3B kDarkGrey(85, 81, 75);
inline const platform::Color3B kRed(255, 106, 73);
inline const platform::Color3B kYellow(246, 206, 44);
inline const platform::Color3B kGreen(172, 244, 88);
inline constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
inline constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";

}  // namespace raid_look
