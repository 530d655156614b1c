#pragma once
#include <flatbuffers/flatbuffers.h>

#include <string>

#include "platform/core/color.h"
#include "ui/popup_manager.h"

// What the town's arena screens share of their look.
namespace arena_hub_look {

inline constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
inline constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
inline const platform::Color3B kPaperText(94, 72, 50);
inline const platform::Color3B kTabSelected(255, 255, 255);
inline const platform::Color3B kTabUnselected(150, 130, 110);
inline constexpr const char* kHubScreen = "TownArenaPopup";
// Arena kinds and the timers the hub reads.
inline constexpr int kRankArena = 0;
inline constexpr int kGrandArena = 1;
inline constexpr int kNewArena = 3;
inline constexpr int kRankTicket = 401;
inline constexpr int kGrandTicket = 410;
inline constexpr int kSeasonTimer = 5;
inline constexpr int kRankClosedTimer = 6;
inline constexpr int kGrandClosedTimer = 22;

// A read that raised the loading cover lowers it on every outcome.
inline void hideLoading() { PopupManager::getInstance()->hideLoadingPopup(false); }

// A reply's text field; an absent one reads as empty.
inline std::string textOf(const flatbuffers::String* text) { return text != nullptr ? text->str() : std::string(); }

}  // namespace arena_hub_look
