/*
 * Brings the timers, completed tutorials and class-lab passives held in UserInfo in line with the
 * server, and sends ticket uses, the push token and small reports. The reads change UserInfo
 * inside their reply handlers, so the new values are there when the callback runs, not when the
 * method returns. readBackground is the long path: it waits for the event list, sends the resync,
 * passes its entries through resyncTimer and then starts the advert read. The tutorial list goes
 * both ways, parsed from JSON text on reading and written back as such text on updating.
 */
#include "net/messages/packet_manager_timers.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "net/messages/packet_manager_event.h"
#include "net/zub_native.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "state/contents_timer_kinds.h"
#include "state/user_info.h"
#include "timers_generated.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using contents_timer::kDailyResetTimer;
using platform::HttpMethod;

// Timer kinds the resync treats apart.
constexpr int kOfflineRewardTimer = 3;
// Set from the daily reset's entry; an entry of its own kind in the resync is passed over.
constexpr int kDailyResetFollowerTimer = 8;
// The seconds a resync gives for this kind are not taken over.
constexpr int kUnsyncedTimer = 13;
// The daily reset runs a little after the server's day turns, so that the reads it sends find the
// new day there.
constexpr int kDailyResetExtraLeast = 1;
// Both bounds are included in the draw, so the addition is 1, 2 and so on up to 10 seconds.
constexpr int kDailyResetExtraMost = 10;

constexpr const char* kTicketTitle = "common_994";
constexpr const char* kTicketFailed = "common_1007";

constexpr Message<proto::proto_getSecondOfAllUpdateDate, proto::proto_getSecondOfAllUpdateDateReply> kResync{
    .name = "readBackground", .path = "v0/user/resource/getSecondOfAllUpdateDate", .needsScene = true};
constexpr Message<NoBody, proto::proto_beforeAdsAllReply> kAllAdsTime{
    .name = "readAllAdsTime", .path = "v1/user/resource/beforeAdsAll", .method = HttpMethod::Get};
constexpr Message<proto::proto_beforeAds, proto::proto_beforeAdsReply> kAdsTime{
    .name = "readAdsTime", .path = "v1/user/resource/beforeAds"};
constexpr Message<NoBody, proto::proto_readUserTutorialInfoReply> kReadTutorials{
    .name = "readTutorialInfo", .path = "v0/user/resource/readUserTutorialInfo", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_jobSkillReply> kReadJobSkill{
    .name = "readJobSkill", .path = "v0/user/hero/jobskill", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_jobSkillReply> kReadJobSkill2{
    .name = "readJobSkill2", .path = "v0/user/hero/jobskill2", .method = HttpMethod::Get};
constexpr Message<proto::proto_updateUserTutorialInfo, proto::proto_unreadReply> kUpdateTutorials{
    .name = "updateTutorialInfo", .path = "v0/user/resource/updateUserTutorialInfo"};
constexpr Message<NoBody, proto::proto_readUserSeasonReply> kUserSeason{
    .name = "readUserSeason", .path = "v0/user/season", .method = HttpMethod::Get};
// The only message here that names a result kind, which is why its handler alone asks succeeded()
// before calling back.
constexpr Message<proto::proto_useTicket, proto::proto_useTicketReply> kUseTicket{
    .name = "sendUseTicket", .path = "v0/user/item/useTicket", .result = ResultKind::Int32, .cover = true};
constexpr Message<proto::proto_push, proto::proto_unreadReply> kPushToken{.name = "updateUserPushToken",
                                                                          .path = "v0/user/push"};
constexpr Message<NoBody, proto::proto_unreadReply> kDebugLog{
    .name = "updateDebugLog", .path = "v0/updateLogClientData", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_unreadReply> kSystemNotice{
    .name = "sendSystemNoti", .path = "v0/user/resource/systemNotice", .method = HttpMethod::Get};
constexpr Message<proto::proto_tutorialProgress, proto::proto_unreadReply> kTutorialProgress{
    .name = "sendTutorialIndex", .path = "v0/user/resource/tutorial"};
constexpr Message<NoBody, proto::proto_unreadReply> kSkipLog{
    .name = "sendUserSkipLog", .path = "v0/user/resource/updateUserTutorialSkip", .method = HttpMethod::Get};

// Writes all four values, total time and use count included, while a resync entry knows only the
// seconds and passes kKeepTimerValue for those two.
void storeContentsTimer(const proto::proto_contentsTimerInfo& timer) {
    UserInfo::getInstance().setTimer(timer.resource_time_type(), timer.cool_time(), timer.total_time(),
                                     timer.use_count());
}

// For the reports whose sender takes no notice of the answer: debug log, system notice, skip log
// and tutorial progress.
void ignoreTimerReply(const VerifiedReply<proto::proto_unreadReply>&) {}

std::string timerUserPart() { return std::to_string(UserInfo::getInstance().getUserIdx()); }

// The three buff times are replaced outright, while the content timers go through resyncTimer,
// which may keep the local value. A reply without a timer list leaves the content timers as they
// are.
void applyResync(const VerifiedReply<proto::proto_getSecondOfAllUpdateDateReply>& reply) {
    UserInfo& info = UserInfo::getInstance();
    info.setBuffTime(1, clampedNumber<int>(reply->buff_1(), reply.field("buff_1")));
    info.setBuffTime(2, clampedNumber<int>(reply->buff_2(), reply.field("buff_2")));
    info.setBuffTime(3, clampedNumber<int>(reply->buff_3(), reply.field("buff_3")));
    if (const auto* timers = reply->timers()) {
        for (const proto::proto_timerSecondsInfo* timer : *timers)
            PacketManager::Timers::resyncTimer(timer->resource_time_type(), timer->seconds());
    }
}

}  // namespace

// Applies one entry in two steps: kinds with a rule of their own are set first, then the general
// comparison decides whether the local timer gives way. The entry's kind picks the branch, so the
// order of the entries within a reply matters little.
void PacketManager::Timers::resyncTimer(int type, int seconds) {
    UserInfo& info = UserInfo::getInstance();
    const int keep = UserInfo::kKeepTimerValue;
    if (type == kOfflineRewardTimer) {
        // The server counts the time since the last offline reward; the client counts down.
        const double limit =
            static_cast<double>(GameManager::GetSettingValue(E_SETTING::OFFLINE_REWARD_LIMIT_TIME));
        // The setting is multiplied by 60 to match the entry's seconds: a limit of 600 with 5000
        // seconds counted gives 36000 - 5000 = 31000 left. Once more than the limit has passed the
        // difference is negative, for example 36000 - 40000 = -4000.
        info.setTimer(type, clampedNumber<int>(limit * 60.0 - seconds, {"resyncTimer", "seconds"}), keep,
                      keep);
    } else if (type == kDailyResetTimer) {
        // Done before the comparison below, so the follower takes the server's seconds even when
        // the daily reset timer itself keeps its local value.
        info.setTimer(kDailyResetFollowerTimer, seconds, keep, keep);
    }
    // A local timer running longer than the server's, or one that ran out, takes the server's.
    const int local = info.getCoolTime(type);
    // With 500 local and 480 from the server the timer becomes 480; with 480 local and 500 from
    // the server it stays at 480. A local value of 0 takes whatever the server sent.
    if (local < 1 || local >= seconds) {
        if (type != kOfflineRewardTimer && type != kDailyResetFollowerTimer && type != kUnsyncedTimer)
            info.setTimer(type, seconds, keep, keep);
        // The extra goes on right after the server's value was written, so repeated resyncs do not
        // pile it up: 100 from the server gives 101 to 110, and a later 40 gives 41 to 50. A timer
        // that has no time left gets no extra, as that would start it again.
        if (type == kDailyResetTimer && info.getCoolTime(type) > 0) {
            std::uniform_int_distribution<int> extra(kDailyResetExtraLeast, kDailyResetExtraMost);
            info.addCoolTimer(type, extra(platform::Random::engine()));
        }
    }
}

// The resync is sent from inside the event list's callback, so the events have been handled by the
// time the timers are applied. If that callback does not run, neither the resync nor `callback`
// follows.
void PacketManager::Timers::readBackground(ReplyCallback callback, bool withOfflineReward) {
    Event::sendEventList([callback = std::move(callback), withOfflineReward](const char*) {
        send(
            kResync,
            [](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
                return proto::Createproto_getSecondOfAllUpdateDate(fbb, header);
            },
            [callback,
             withOfflineReward](const VerifiedReply<proto::proto_getSecondOfAllUpdateDateReply>& reply) {
                applyResync(reply);
                // Sent without waiting: `callback` below runs once the resync is applied, and the
                // advert times may still be on their way.
                readAllAdsTime({});
                // Both the caller's flag and the game setting must allow it; a setting of 0 turns
                // the offline hunt reward off for every caller.
                if (GameManager::GetSettingValue(E_SETTING::OFFLINE_HUNT_ONOFF) != 0.0f && withOfflineReward)
                    MessageScreens::call(screens().sendOfflineHuntReward);
                if (callback) callback(reply.body());
            });
    });
}

void PacketManager::Timers::readAllAdsTime(ReplyCallback callback) {
    sendForUser(kAllAdsTime,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_beforeAdsAllReply>& reply) {
                    if (const auto* timers = reply->timers()) {
                        // Last to first: where a kind comes twice, the first entry wins.
                        for (auto index = timers->size(); index > 0; --index)
                            storeContentsTimer(*timers->Get(index - 1));
                    }
                    if (callback) callback(reply.body());
                });
}

void PacketManager::Timers::readAdsTime(int resourceTimeType, ReplyCallback callback,
                                        const std::function<void()>& failed) {
    // The kind travels as a single byte, so callers must pass 0 to 255.
    const auto type = static_cast<std::uint8_t>(resourceTimeType);
    send(
        kAdsTime,
        [type](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_beforeAds(fbb, header, type);
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_beforeAdsReply>& reply) {
            // A reply without a timer leaves the stored one unchanged and still counts as
            // answered: the callback runs, not `failed`.
            if (const proto::proto_contentsTimerInfo* timer = reply->timer()) storeContentsTimer(*timer);
            if (callback) callback(reply.body());
        },
        failed);
}

void PacketManager::Timers::readTutorialInfo(ReplyCallback callback) {
    sendForUser(kReadTutorials, [callback = std::move(callback)](
                                    const VerifiedReply<proto::proto_readUserTutorialInfoReply>& reply) {
        std::vector<int>& completed = UserInfo::getInstance().completedTutorials;
        // Cleared before the parse, so a list that cannot be read leaves no completed tutorials
        // rather than the old ones. The callback runs in that case too.
        completed.clear();
        rapidjson::Document document;
        // A missing field becomes an empty JSON array, which parses normally and so logs no
        // warning.
        const char* text = reply->tutorials() != nullptr ? reply->tutorials()->c_str() : "[]";
        document.Parse(text);
        if (document.HasParseError() || !document.IsArray()) {
            platform::Log::warning("readTutorialInfo: the tutorial list is not a JSON array");
        } else {
            for (const rapidjson::Value& entry : document.GetArray()) {
                // Entries that are not whole numbers in int range are dropped one by one:
                // [3,"x",7] gives 3 and 7.
                if (entry.IsInt()) completed.push_back(entry.GetInt());
            }
        }
        if (callback) callback(reply.body());
    });
}

namespace {

// Lab 0 is the first class lab, lab 1 the second.
template <class Read>
void readJobPassives(const Read& message, int lab, PacketManager::ReplyCallback callback) {
    PacketManager::sendForUser(message, [lab, callback = std::move(callback)](
                                            const VerifiedReply<proto::proto_jobSkillReply>& reply) {
        UserInfo& info = UserInfo::getInstance();
        // The lab's passives are emptied even when the reply has no skill list, so a missing list
        // means none. The clear and the adds must name the same lab and the same last argument.
        info.getJobPassives(lab, true).clear();
        if (const auto* skills = reply->skills()) {
            for (const proto::proto_jobSkillInfo* skill : *skills)
                info.addJobPassive(lab, skill->job(), skill->passive(), skill->level(), true);
        }
        if (callback) callback(reply.body());
    });
}

}  // namespace

void PacketManager::Timers::readJobSkill(ReplyCallback callback) {
    readJobPassives(kReadJobSkill, 0, std::move(callback));
}

void PacketManager::Timers::readJobSkill2(ReplyCallback callback) {
    readJobPassives(kReadJobSkill2, 1, std::move(callback));
}

std::string PacketManager::Timers::tutorialsText() {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    // Keeps the order of completedTutorials: 3 and 7 become [3,7], the form readTutorialInfo
    // parses. The returned string is a copy, since the buffer ends with this method.
    for (const int tutorial : UserInfo::getInstance().completedTutorials) writer.Int(tutorial);
    writer.EndArray();
    return buffer.GetString();
}

void PacketManager::Timers::updateTutorialInfo(ReplyCallback callback) {
    const std::string text = tutorialsText();
    // The builder refers to the local `text` instead of copying it, which relies on send building
    // the body before it returns. The list is the one held at the time of the call; later changes
    // need another update.
    send(
        kUpdateTutorials,
        [&text](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserTutorialInfoDirect(fbb, header, text.c_str());
        },
        passThrough<proto::proto_unreadReply>(std::move(callback)));
}

void PacketManager::Timers::readUserSeason(ReplyCallback callback) { readUserSeason(std::move(callback), {}); }

void PacketManager::Timers::readUserSeason(ReplyCallback callback, const std::function<void()>& failed) {
    // Nothing of the season is kept here; the reply goes straight to the callback, which has to
    // read what it needs from the body.
    send(kUserSeason, {}, passThrough<proto::proto_readUserSeasonReply>(std::move(callback)), failed);
}

void PacketManager::Timers::sendUseTicket(int ticketItemIdx, ReplyCallback callback) {
    const auto item = static_cast<unsigned int>(ticketItemIdx);
    send(
        kUseTicket,
        [item](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_useTicket(fbb, header, item);
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_useTicketReply>& reply) {
            // A refused ticket ends in the alert below and the callback stays silent, so work that
            // must follow in both cases cannot be placed in it.
            if (reply.succeeded()) {
                if (callback) callback(reply.body());
                return;
            }
            show({ResultReport::Alert, Language::Lang(kTicketTitle), Language::Lang(kTicketFailed)});
        });
}

void PacketManager::Timers::updateUserPushToken(ReplyCallback callback) {
    const std::string token = ZubNative::GetUserPushToken();
    // As in updateTutorialInfo, the builder borrows a local string, so it has to run before this
    // method returns.
    send(
        kPushToken,
        [&token](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_pushDirect(fbb, header, token.c_str());
        },
        passThrough<proto::proto_unreadReply>(std::move(callback)));
}

void PacketManager::Timers::updateDebugLog(const std::string& text, int number, ReplyCallback) {
    // Text and number are joined into one value, so "boot" and 3 are sent as "boot 3".
    send(kDebugLog, {ZubUtils::format("%s %d", text, number)}, ignoreTimerReply);
}

void PacketManager::Timers::sendSystemNoti(int noticeKind) {
    // This message has no body: the user index goes first and the kind second, the same order
    // sendUserSkipLog uses.
    send(kSystemNotice, {timerUserPart(), std::to_string(noticeKind)}, ignoreTimerReply);
}

void PacketManager::Timers::sendUserSkipLog(int skipKind) {
    send(kSkipLog, {timerUserPart(), std::to_string(skipKind)}, ignoreTimerReply);
}

void PacketManager::Timers::sendTutorialIndex(int progress) {
    // The field is unsigned, so negative progress is raised to 0 first; without that, -1 would be
    // sent as 4294967295.
    const auto number = static_cast<std::uint32_t>(std::max(progress, 0));
    send(
        kTutorialProgress,
        [number](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_tutorialProgress(fbb, header, number);
        },
        ignoreTimerReply);
}
