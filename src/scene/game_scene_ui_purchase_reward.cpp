// The purchase-reward event opened from the top menu: its read and the answer to its reply.
#include <flatbuffers/flatbuffers.h>

#include "data/event_rewards/event_reward_tables.h"
#include "data/game_manager.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_packages.h"
#include "package_generated.h"
#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The show type that the read is never sent for (the popup's SHOW_NOTICE, asked for by the
// screens that merely open), and the event that must run.
constexpr int kNoReadShowType = 1;
constexpr int kPurchaseRewardEvent = 39;
// The reply's result: the standing was read; the event has ended.
constexpr int kStandingRead = 127;
constexpr int kEventEnded = 13;

bool hasRewardTier() {
    return GameManager::getInstance().eventRewards().GetInfoPurchaseReward(UserInfo::getInstance().getPurchaseCount()) !=
           nullptr;
}

void answerPurchaseReward(int showType, const char* reply) {
    const MessageScreens& screens = PacketManager::screens();
    MessageScreens::call(screens.hideLoading);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || reply == nullptr) return;
    // An absent result reads as 0, which is no known answer either.
    const int code = flatbuffers::GetRoot<proto::proto_readPurchaseRewardReply>(reply)->result();
    if (code == kStandingRead) {
        if (hasRewardTier()) hud->pushScreen("PurchaseRewardEventPopup", showType, false);
        return;
    }
    const std::string text = code == kEventEnded ? Language::Lang("common_1154")
                                                 : ZubUtils::format(Language::Lang("common_1004").c_str(), code);
    MessageScreens::call(screens.alert, Language::Lang("common_994"), text);
}

}  // namespace

void GameSceneUI::showPurchaseRewardEventPopup(int showType) {
    if (showType == kNoReadShowType || !UserInfo::getInstance().isEvent(kPurchaseRewardEvent) || !hasRewardTier()) {
        platform::Log::info("HUD: no purchase-reward standing to read");
        return;
    }
    MessageScreens::call(PacketManager::screens().showLoading);
    // A refused or lost reply must not leave the loading cover over the game.
    PacketManager::Packages::readPurchaseReward(
        [showType](const char* reply) { answerPurchaseReward(showType, reply); },
        [] {
            platform::Log::warning("HUD: no purchase-reward standing from v0/user/event/readPurchaseReward");
            MessageScreens::call(PacketManager::screens().hideLoading);
        });
}
