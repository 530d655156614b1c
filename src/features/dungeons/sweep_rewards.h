#pragma once
#include <functional>
#include <string>

#include "net/messages/frame/reply_rewards.h"

class GameScene;
class RewardPopup;
struct StructReward;

// What a dungeon sweep's reply grants, handed out alike by the sweeping popups.
namespace sweep_rewards {

// Each reward given to the scene and to the reward popup (either may be null); an entry that
// converts to nothing adds "common_20" to `text` instead. `beforeScene` sees each reward just
// before the scene is given it.
void add(const ReplyRewards::List* list, GameScene* scene, RewardPopup* rewards, std::string& text,
         const std::function<void(GameScene&, const StructReward&)>& beforeScene = {});

}  // namespace sweep_rewards
