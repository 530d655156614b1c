#pragma once
#include <string>

#include "toolkit/node_forwards.h"

namespace gift_icons {

// Heroes, pets and summons name their icon by sprite frame; every other reward by image file.
bool namesSpriteFrame(int rewardKind);
// The reward's large icon; an empty sprite, logged for that screen, when it has none.
platform::Sprite* rewardIcon(int rewardKind, int rewardIndex, const std::string& screen);

}  // namespace gift_icons
