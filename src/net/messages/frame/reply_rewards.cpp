/*
 * Applies a reply's rewards through the MessageScreens hooks and then shows them as a toast, as a
 * popup or not at all. The three paths share applyReplyRewardList, so the rewards are applied
 * before the toast or popup is asked for. A null list applies nothing, but the display hook is
 * still called. Apart from that, later keeps a reply's body for a callback that runs afterwards.
 */
#include "net/messages/frame/reply_rewards.h"

#include <utility>

#include "data/game_manager.h"
#include "net/messages/frame/reward_summary.h"
#include "net/messages/packet_manager.h"
#include "toolkit/language.h"

namespace {

// Applies the rewards in list order, each also handed to `each`. A reward without content is
// still passed on: applying it changes nothing and the toast lists it without an icon.
template <class Each>
void applyReplyRewardList(const ReplyRewards::List* rewards, Each each) {
    if (rewards == nullptr) return;
    for (const auto* record : *rewards) {
        const StructReward reward = GameManager::GetRewardData(record);
        MessageScreens::call(PacketManager::screens().addReward, reward, false);
        each(reward);
    }
}

}  // namespace

void ReplyRewards::applyAndShow(const List* rewards, Display display) {
    if (display == Display::Popup) {
        // The overload applies the rewards itself, so the return below keeps them from being
        // applied twice.
        applyAndShow(rewards, Language::Lang("common_357"), Language::Lang("common_754"));
        return;
    }
    RewardSummary summary;
    applyReplyRewardList(rewards, [&summary](const StructReward& reward) { summary.add(reward); });
    const RewardSummary::Lists lists = summary.lists();
    MessageScreens::call(PacketManager::screens().rewardToast, Language::Lang("common_1989"), lists.kinds,
                         lists.indexes, lists.counts);
}

void ReplyRewards::applyAndShow(const List* rewards, const std::string& title, const std::string& text) {
    const MessageScreens& screens = PacketManager::screens();
    // showRewardPopup receives just the two texts, so the rewards have to be handed to the popup
    // first.
    applyReplyRewardList(rewards, [&screens](const StructReward& reward) { MessageScreens::call(screens.addPopupReward, reward); });
    MessageScreens::call(screens.showRewardPopup, title, text);
}

void ReplyRewards::apply(const List* rewards) {
    applyReplyRewardList(rewards, [](const StructReward&) {});
}

std::function<void()> ReplyRewards::later(std::function<void(const char*)> callback, const char* body,
                                          std::size_t size) {
    // Copied by size, so zero bytes inside the body survive. The shared pointer lets copies of the
    // returned function use one buffer.
    auto held = std::make_shared<const std::string>(body, size);
    // The capture keeps the bytes alive as long as the function or a copy of it exists; the
    // callback must not keep the pointer beyond that.
    return [callback = std::move(callback), held] {
        if (callback) callback(held->data());
    };
}
