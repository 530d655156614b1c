/*
 * Turns a reward's kind and index into a sprite, with the kind choosing between a sprite frame and
 * an image file.
 */
#include "features/gifts/reward_icon.h"

#include "data/game_manager.h"
#include "platform/scene/sprite.h"
#include "toolkit/node_makers.h"

namespace gift_icons {

bool namesSpriteFrame(int rewardKind) { return rewardKind == 2 || rewardKind == 6 || rewardKind == 12; }

platform::Sprite* rewardIcon(int rewardKind, int rewardIndex, const std::string& screen) {
    const std::string path = GameManager::GetRewardIconPath(rewardKind, rewardIndex, false);
    // Callers get a sprite to place even when the path is empty.
    if (path.empty()) return platform::Sprite::create();
    return namesSpriteFrame(rewardKind) ? ui_nodes::frameSprite(path, screen) : ui_nodes::sprite(path, screen);
}

}  // namespace gift_icons
