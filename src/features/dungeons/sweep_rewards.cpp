/*
 * Converts each entry of a sweep's reply and hands it to the scene and the popup, collecting a
 * message for those that convert to nothing.
 */
#include "features/dungeons/sweep_rewards.h"

#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "scene/game_scene.h"
#include "toolkit/language.h"
#include "ui/reward/reward_popup.h"

namespace sweep_rewards {

void add(const ReplyRewards::List* list, GameScene* scene, RewardPopup* rewards, std::string& text,
         const std::function<void(GameScene&, const StructReward&)>& beforeScene) {
    // A reply without a list grants nothing and leaves the text alone.
    if (list == nullptr) return;
    for (const auto* entry : *list) {
        const StructReward reward = GameManager::GetRewardData(entry);
        // Each entry that converts to nothing says so in the text.
        if (reward.type == 0) {
            text += Language::Lang("common_20");
            continue;
        }
        if (scene != nullptr) {
            // The callback is optional, and it is skipped along with the scene when there is none.
            if (beforeScene) beforeScene(*scene, reward);
            scene->addReward(reward, false);
        }
        if (rewards != nullptr) rewards->addReward(reward, false);
    }
}

}  // namespace sweep_rewards
