#pragma once

// The creature dungeon entry popup's fonts, sounds and shared numbers, used by its files.
namespace dungeon_zuvuvor_layout {

constexpr const char* kScreen = "creature dungeon entry popup";
constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
// The help pages of the creature dungeon.
constexpr int kHelpKind = 24;
constexpr float kCellScale = 0.7f;
constexpr float kRewardScale = 0.5f;

}  // namespace dungeon_zuvuvor_layout
