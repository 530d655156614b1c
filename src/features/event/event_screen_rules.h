#pragma once
#include <string>

namespace platform {
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
}  // namespace ZubNode

// Rules the event list and the event screens share.
namespace event_screens {

// Whether a table address names a picture: anything but empty or exactly "null". A path on the game
// server counts too; the download refuses what it cannot fetch.
bool namesPicture(const std::string& address);
// The time box's text ("common_582" and days, hours and minutes, or "common_1387" once over), the
// box fitted around it and the text kept at its right end.
void drawTimeLeft(ZubNode::ZubLabel* label, platform::Scale9Sprite* box, long long seconds);

// A reward's icon: a cached sprite frame for the kinds the lookup names frames for, else a file.
platform::Sprite* rewardIcon(int type, int index, const std::string& screen);

}  // namespace event_screens
