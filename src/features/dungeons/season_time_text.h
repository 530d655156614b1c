#pragma once
#include <string>

// The season label of the lab, the pet dungeons and the dungeon join popup: "common_940" while the
// season break (timer 6) runs or once the season (timer 5) is over, else the season's days, hours
// and minutes left in "common_939".
namespace season_time_text {

constexpr int kSeasonTimer = 5;
constexpr int kSeasonBreakTimer = 6;

std::string text();
// Whether the season break runs now.
bool onBreak();

}  // namespace season_time_text
