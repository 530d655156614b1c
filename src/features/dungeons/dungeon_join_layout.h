#pragma once
#include "data/rewards/struct_reward.h"

// The world-map dungeon entry popup's sizes, places, pictures and numbers, shared by its files.
namespace dungeon_join_layout {

constexpr const char* kScreen = "dungeon entry popup";
constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kArt = "res/ui/dungeon/dungeon_art_1.png";
constexpr const char* kRunningArt = "res/ui/dungeon/dungeon_art_2.png";
constexpr const char* kVolcanoArt = "res/ui/dungeon/volcano_dungeon_art.png";
constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
// From this index on a dungeon is endless: no sweep, its entries counted against their own limit.
constexpr int kEndlessDungeonFirst = 10000;
constexpr float kWideButtonWidth = 286.0f;
constexpr float kNarrowButtonWidth = 220.0f;
constexpr float kButtonHeight = 108.0f;
// The join and advert buttons stand this far right and left of the centred sweep.
constexpr float kButtonSpread = 230.0f;
constexpr float kButtonYShare = 0.47f;
constexpr float kNameXShare = 0.95f;
constexpr float kNameY = 32.0f;
constexpr float kArtScale = 2.0f;
constexpr float kSeasonBoxPadding = 20.0f;

// The advert sweep's timer and the setting that limits its uses.
constexpr int kAdsSweepTimer = 30;
constexpr int kAdsSweepLimit = 489;
constexpr int kEquipReward = 5;

inline StructReward rewardOf(int type, int index, int count) {
    StructReward reward;
    reward.type = type;
    reward.index = index;
    reward.count = count;
    return reward;
}

}  // namespace dungeon_join_layout
