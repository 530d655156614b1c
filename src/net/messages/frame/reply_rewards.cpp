#include "net/messages/frame/reply_rewards.h"

#include <utility>

#include "data/game_manager.h"
#include "net/messages/frame/reward_summary.h"
#include "net/messages/packet_manager.h"
#include "toolkit/language.h"

void ReplyRewards::applyAndShow(const List* rewards, Display display) {
    const MessageScreens& screens = PacketManager::screens();
    RewardSummary summary;
    if (rewards != nullptr) {
        for (const auto* record : *rewards) {
            const StructReward reward = GameManager::GetRewardData(record);
            if (reward.type == reward_kind::kNone) continue;
            summary.add(reward);
            MessageScreens::call(screens.addReward, reward, false);
            if (display == Display::Popup) MessageScreens::call(screens.addPopupReward, reward);
        }
    }
    if (display == Display::Popup) {
        MessageScreens::call(screens.showRewardPopup, Language::Lang("common_357"), Language::Lang("common_754"));
        return;
    }
    const RewardSummary::Lists lists = summary.lists();
    MessageScreens::call(screens.rewardToast, Language::Lang("common_1989"), lists.kinds, lists.indexes,
                         lists.counts);
}

std::function<void()> ReplyRewards::later(std::function<void(const char*)> callback, const char* body,
                                          std::size_t size) {
    auto held = std::make_shared<const std::string>(body, size);
    return [callback = std::move(callback), held] {
        if (callback) callback(held->data());
    };
}
