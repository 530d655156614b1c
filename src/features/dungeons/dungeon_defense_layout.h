#pragma once

// The relic defence entry popup's pictures, fonts and shared numbers, used by its files.
namespace dungeon_defense_layout {

constexpr const char* kScreen = "relic defence entry popup";
constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
constexpr float kButtonWidth = 286.0f;
constexpr float kButtonHeight = 108.0f;
constexpr float kButtonYShare = 0.47f;

}  // namespace dungeon_defense_layout
