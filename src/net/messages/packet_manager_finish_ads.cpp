#include <memory>
#include <string>

#include "data/dungeons/dungeon_tables.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "net/messages/frame/result_texts.h"
#include "net/messages/packet_manager_timers.h"
#include "state/user_info.h"
#include "timers_generated.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kFinishAdsDone = 127;
constexpr int kBuffAdvert = 11;
constexpr int kMailAdvert = 23;
constexpr int kAdvertPassQuest = 1016;
// The buff item an advert gives: its count is seconds of buff 1.
constexpr int kBuffItemKind = 4;
constexpr int kBuffItem = 2001;

constexpr Message<proto::proto_finishAds, proto::proto_finishAdsReply> kFinishAds{
    .name = "finishAds", .path = "v3/user/resource/finishAds", .result = ResultKind::Int32};

// The kinds whose screens show what the advert gave themselves, the buff included; the rest is
// sent by mail.
bool grantedOnScreen(int kind) {
    return kind == kBuffAdvert || (kind >= 26 && kind <= 35) || kind == 48 ||
           GameManager::getInstance().dungeons().IsTribeAdsType(kind);
}

// A late answer, after play went back to the intro scene, touches nothing: not even the cover,
// which may be the intro's own by then.
bool mainSceneExists() {
    const MessageScreens& screens = PacketManager::screens();
    return !screens.mainSceneExists || screens.mainSceneExists();
}

void grantAdvert(int type, const proto::proto_finishAdsReply& reply) {
    MessageScreens& screens = PacketManager::screens();
    UserInfo& user = UserInfo::getInstance();
    const proto::proto_contentsTimerInfo* timer = reply.timer();
    // A cool time of 0 is stored as -2: the advert's timer has no wait left but is known.
    if (timer != nullptr)
        user.setTimer(type, timer->cool_time() != 0 ? timer->cool_time() : -2, timer->total_time(), timer->use_count());
    // What follows goes by the timer the server answered; a reply without one is taken as the
    // advert that was reported.
    const int kind = timer != nullptr ? clampedNumber<int>(timer->resource_time_type(),
                                                           {"grantAdvert", "resource_time_type"})
                                      : type;
    // A reward sent by mail reaches the player state with the mail, not here.
    const bool onScreen = grantedOnScreen(kind);
    if (const auto* rewards = onScreen ? reply.rewards() : nullptr) {
        for (const proto::proto_totalResourceInfo* record : *rewards) {
            const StructReward reward = GameManager::GetRewardData(record);
            if (kind == kBuffAdvert && reward.type == kBuffItemKind && reward.index == kBuffItem) {
                user.addBuffTime(1, reward.count);
                const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(kBuffItem);
                MessageScreens::call(screens.toast, ZubUtils::format(Language::Lang("common_2701").c_str(), reward.count / 60,
                                                                     item != nullptr ? item->getName().c_str() : ""));
                // The buff raises the team's strength: the score is drawn again without counting up.
                MessageScreens::call(screens.drawBattleScore);
                continue;
            }
            MessageScreens::call(screens.addReward, reward, false);
        }
    }
    if (!onScreen) {
        MessageScreens::call(screens.alert, Language::Lang("common_1017"), Language::Lang("common_989"));
        MessageScreens::call(screens.setMailAlarm, true);
    }
    if (type != kMailAdvert) MessageScreens::call(screens.addUserPassQuestCount, kAdvertPassQuest, 1);
}

}  // namespace

void PacketManager::Timers::finishAdsReport(int resourceTimeType, int adsChoiceType, ReplyCallback answer) {
    const auto type = static_cast<std::uint8_t>(resourceTimeType);
    const auto choice = static_cast<std::uint8_t>(adsChoiceType);
    auto shared = std::make_shared<ReplyCallback>(std::move(answer));
    send(
        kFinishAds,
        [type, choice](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_finishAds(fbb, header, type, choice);
        },
        [shared](const VerifiedReply<proto::proto_finishAdsReply>& reply) { callBack(*shared, reply.body()); },
        [shared] { callBack(*shared, nullptr); });
}

int PacketManager::Timers::applyFinishAds(int resourceTimeType, const char* body) {
    if (body == nullptr) {
        // No result could be read: shown as the failure of code 0.
        MessageScreens::call(screens().toast, ZubUtils::format(Language::Lang("common_1004").c_str(), 0));
        return 0;
    }
    const auto* reply = flatbuffers::GetRoot<proto::proto_finishAdsReply>(body);
    const int result = reply->result();
    if (result == kFinishAdsDone) {
        grantAdvert(resourceTimeType, *reply);
    } else if (result == 10) {
        MessageScreens::call(screens().toast, Language::Lang("common_3183"));
    } else if (result == 13) {
        MessageScreens::call(screens().toast, Language::Lang("common_3184"));
    } else {
        MessageScreens::call(screens().toast, ResultTexts::codeText(result));
    }
    return result;
}

void PacketManager::Timers::finishAds(int resourceTimeType, int adsChoiceType, FinishAdsDone done) {
    finishAdsReport(resourceTimeType, adsChoiceType, [resourceTimeType, done = std::move(done)](const char* body) {
        if (!mainSceneExists()) return;
        const int result = applyFinishAds(resourceTimeType, body);
        if (done) done(result);
    });
}
