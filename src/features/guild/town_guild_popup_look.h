#pragma once
#include "platform/core/color.h"

// What the guild window's pages share: the font, the button sound and the palette.
namespace guild_look {

inline constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
inline constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
inline const platform::Color3B kDarkText(94, 72, 50);
inline const platform::Color3B kLightText(247, 245, 235);
inline const platform::Color3B kCaptionText(187, 114, 61);
// Guild points, as a reward: kind and index.
inline constexpr int kGuildGoodsKind = 16;
inline constexpr int kGuildPointsIndex = 2;

}  // namespace guild_look
