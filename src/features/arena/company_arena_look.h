/*
 * Fixed look values used by the guild arena popup and its parts: font, button sound, tab images,
 * paper size, text colours, the countdown's schedule key and the arena type number.
 */
#pragma once
#include "platform/core/color.h"
#include "platform/core/geometry.h"

// What the guild arena popup's parts share of their look.
namespace company_arena_look {

inline constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
inline constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
inline constexpr const char* kTabOff = "res/ui/guild/guild_paper_tap_off.png";
inline constexpr const char* kTabOn = "res/ui/guild/guild_paper_tap_on.png";
inline constexpr const char* kLeftTimeKey = "leftTime";
inline constexpr int kGuildArena = 2;
// From here the values are const, not constexpr, so they may be set at start-up; initialisers of
// other globals should not rely on them.
inline const platform::Size kPaperSize(700.0f, 964.0f);
inline const platform::Color3B kTabNormal(125, 108, 82);
inline const platform::Color3B kTabHighlight(247, 245, 235);
inline const platform::Color3B kValueNormal(94, 72, 50);
inline const platform::Color3B kValueHighlight(230, 201, 150);
inline const platform::Color3B kTimeNormal(94, 72, 50);
inline const platform::Color3B kTimeWarning(255, 106, 73);

}  // namespace company_arena_look
