/*
 * Books roulette results into the player's local state, independent of the popup, so a reply can
 * count after its screen has closed. grant turns the goods entries of a reply into rewards, hands
 * them to the game scene and returns them for display; applyLate combines that with taking the
 * ticket.
 */
#include "features/event_games/roulette_rewards.h"

#include "data/e_setting.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "event_roulette_generated.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace roulette_rewards {

namespace proto = GameWeb::Document::Protocol::Definition;

std::vector<StructReward> grant(const RewardList* list) {
    std::vector<StructReward> granted;
    if (list == nullptr) return granted;
    GameScene* scene = GameScene::getInstance();
    for (const proto::proto_totalResourceInfo* entry : *list) {
        if (entry == nullptr || entry->value_type() != proto::proto_resourceValue::proto_goodsResource)
            continue;
        const proto::proto_goodsResource* goods = entry->value_as_proto_goodsResource();
        if (goods == nullptr) continue;
        StructReward reward;
        reward.type = goods->type();
        reward.index = goods->index();
        reward.count = goods->count();
        // Without a scene the reward is not added, yet it is still returned to the caller.
        if (scene != nullptr) scene->addReward(reward, false);
        granted.push_back(reward);
    }
    return granted;
}

void applyLate(const char* reply, bool spin) {
    if (reply == nullptr) return;
    const auto* answer = flatbuffers::GetRoot<proto::proto_rouletteEventReply>(reply);
    if (answer->result() != 127) return;
    // Only a spin costs a ticket; other replies pass false.
    if (spin) takeOne(GameManager::GetSettingInt(E_SETTING::EVENT_ROULETTE_COST_IDX));
    grant(answer->rewardList());
}

void takeOne(int item) {
    // An item the player does not hold is ignored.
    if (InfoItem* held = UserInfo::getInstance().getItem(item)) held->subCount(1);
}

}  // namespace roulette_rewards
