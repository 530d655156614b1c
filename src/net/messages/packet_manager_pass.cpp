/*
 * Builds the pass and weekly mission requests and copies their verified replies into the UserInfo
 * singleton and the pass tables. Each message is a constexpr descriptor at the top; reads without
 * a body go through sendForUser, and actions go through send with a lambda that builds the
 * FlatBuffers body. The read handlers store the reply first and call back afterwards, so a
 * callback can take the new values from UserInfo. The event pass read also consults the player's
 * running events, so these have to be loaded before its reply arrives. Reward claims and level
 * purchases change no player state here.
 */
#include "net/messages/packet_manager_pass.h"

#include <cstdint>
#include <utility>

#include "data/game_manager.h"
#include "data/passes/info_chapter_pass.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "event_generated.h"
#include "pass_generated.h"
#include "platform/core/log.h"
#include "state/info_event.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using SeasonPassReply = proto::proto_readSeasonPassReply;
using MissionList = flatbuffers::Vector<flatbuffers::Offset<proto::proto_passMissionInfo>>;

constexpr int kPassGems = 2;
// An entry of this event type fills the first set of event pass fields in UserInfo; type 56 fills
// the second set, which also has the deluxe flag.
constexpr int kEventPassType = 36;
constexpr int kPremiumPassType = 56;
// While it runs, an event pass bought elsewhere still counts, and events 60 and 1007 need the pass.
constexpr int kEventPassSeasonType = 2036;
constexpr int kEventsNeedingPass[] = {60, 1007};
constexpr int kLastWeekMissionType = 5;

// Pairs a refusal code of the skip reply with its text key, so result 102 goes with
// pass_mission_skip_error. The descriptor carries the table in its failures.
constexpr ResultText kSkipRefusals[] = {
    {2, "common_611"}, {11, "pass_mission_skip_erro2"}, {102, "pass_mission_skip_error"}};

constexpr Message<NoBody, SeasonPassReply> kReadPassInfo{
    .name = "readPassInfo", .path = "v0/user/seasonPass/info", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readEventPassReply> kReadEventPassInfo{
    .name = "readEventPassInfo", .path = "v1/user/event/readEventPass", .method = HttpMethod::Get};
constexpr Message<NoBody, SeasonPassReply> kReadZuvuvorPassInfo{
    .name = "readZuvuvorPassInfo", .path = "v0/user/zuvuvorPass/info", .method = HttpMethod::Get};
constexpr Message<proto::proto_rewardSeasonPass_v1, proto::proto_rewardSeasonPassReply> kGetPassReward{
    .name = "getPassReward", .path = "v1/user/seasonPass/reward"};
constexpr Message<proto::proto_skipSeasonPassInfo, proto::proto_skipSeasonPassReply> kSkipSeasonPassMission{
    .name = "skipSeasonPassMission", .path = "v0/user/seasonPass/skip", .result = ResultKind::Int32,
    .failures = kSkipRefusals};
constexpr Message<proto::proto_buyEventSeasonPass, proto::proto_buyEventSeasonPassReply> kBuyEventSeasonPass{
    .name = "buyEventSeasonPass", .path = "v0/user/event/buyEventSeasonPass"};
constexpr Message<NoBody, proto::proto_readChapterPassReply> kGetChapterPass{
    .name = "getChapterPass", .path = "v0/user/chapterPass/info", .method = HttpMethod::Get};
constexpr Message<proto::proto_rewardChapterPass, proto::proto_rewardChapterPassReply> kRecvChapterPassReward{
    .name = "recvChapterPassReward", .path = "v0/user/chapterPass/reward", .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_readWeekMissionReply> kReadWeekMission{
    .name = "readWeekMission", .path = "v1/user/week/mission", .method = HttpMethod::Get};

// Keeps the low 8 bits and widens them again for the builders: 4 stays 4, 260 also becomes 4, and
// -1 becomes 255.
std::uint32_t passKindByte(int passKind) { return static_cast<std::uint8_t>(passKind); }

// The player's progress on each listed mission of the pass; a mission the tables lack is skipped.
void updatePassMissions(int passIdx, const MissionList* missions) {
    if (missions == nullptr) return;
    const PassTables& passes = GameManager::getInstance().passes();
    for (const proto::proto_passMissionInfo* mission : *missions) {
        // The record belongs to the shared pass tables, so the player's progress lives there and
        // not in UserInfo. Pass index and mission order together pick it.
        InfoPass* record = passes.GetInfoPass(passIdx, mission->mission_order());
        if (record == nullptr) {
            platform::Log::info(
                ZubUtils::format("pass %d: no mission of order %d in the tables", passIdx, mission->mission_order()));
            continue;
        }
        record->setQuestCurrent(mission->current_count());
        record->setIsRewarded(mission->rewarded());
        record->setIsPassRewarded(mission->pass_rewarded());
    }
}

// The season pass and the creature pass share one reply and differ in the header they set.
struct PassHeader {
    void (UserInfo::*setKind)(std::uint8_t);
    void (UserInfo::*setIdx)(std::int32_t);
    void (UserInfo::*setSeason)(std::int32_t);
    void (UserInfo::*setLeftTime)(double);
    void (UserInfo::*setBought)(bool);
    const char* name;
};
constexpr PassHeader kSeasonPassHeader{&UserInfo::setPassType,         &UserInfo::setPassIdx,
                                       &UserInfo::setPassSeason,       &UserInfo::setPassSeasonLeftTime,
                                       &UserInfo::setIsBuyPass,        "season pass"};
constexpr PassHeader kZuvuvorPassHeader{&UserInfo::setZuvuvorPassType,   &UserInfo::setZuvuvorPassIdx,
                                        &UserInfo::setZuvuvorPassSeason, &UserInfo::setZuvuvorPassSeasonLeftTime,
                                        &UserInfo::setIsBuyZuvuvorPass,  "creature pass"};

// Builds the reply handler shared by the season and creature pass reads. The header is captured by
// reference, so pass only an object that lives until the reply arrives, such as the two constants
// above, and not a temporary.
auto seasonPassHandler(const PassHeader& header, PacketManager::ReplyCallback callback) {
    return [&header, callback = std::move(callback)](const VerifiedReply<SeasonPassReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        (user.*header.setKind)(reply->pass_kind());
        (user.*header.setIdx)(reply->pass_index());
        (user.*header.setSeason)(reply->season());
        (user.*header.setLeftTime)(clampedNumber<double>(reply->time_left(), reply.field("time_left")));
        (user.*header.setBought)(reply->bought());
        platform::Log::info(ZubUtils::format("%s: kind %d, index %d, season %d, bought %d", header.name,
                                             clampedNumber<int>(reply->pass_kind(), reply.field("pass_kind")),
                                             reply->pass_index(), reply->season(), reply->bought() ? 1 : 0));
        updatePassMissions(reply->pass_index(), reply->missions());
        if (callback) callback(reply.body());
    };
}

// Decides whether an entry counts for this player. Normally its event type must be running. Type
// 36 has a second way in: if event 36 is not running but 2036 is, a bought pass is taken and an
// unbought one is skipped. Type 56 gets no such exception.
bool eventPassTaken(const UserInfo& user, const proto::proto_eventPassInfo& pass) {
    const int type = pass.event_type();
    if (type == kEventPassType && !user.isEvent(kEventPassType))
        return user.isEvent(kEventPassSeasonType) && pass.bought();
    return user.isEvent(type);
}

// Types 56 and 36 each write their own set of UserInfo fields. An entry of another type that got
// this far sets none of them, yet its missions are still updated below.
void applyEventPass(UserInfo& user, const proto::proto_eventPassInfo& pass) {
    const auto leftTime = clampedNumber<double>(pass.time_left(), {"applyEventPass", "time_left"});
    if (pass.event_type() == kPremiumPassType) {
        user.setEventPass2Idx(pass.pass_index());
        user.setEventPass2Season(pass.season());
        user.setEventPass2LeftTime(leftTime);
        user.setIsBuyEventPass2(pass.bought());
        user.setIsDeluxePassEvent(pass.deluxe());
    } else if (pass.event_type() == kEventPassType) {
        user.setEventPassIdx(pass.pass_index());
        user.setEventPassSeason(pass.season());
        user.setEventPassLeftTime(leftTime);
        user.setIsBuyEventPass(pass.bought());
    }
    updatePassMissions(pass.pass_index(), pass.missions());
}

}  // namespace

void PacketManager::Pass::readPassInfo(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadPassInfo, seasonPassHandler(kSeasonPassHeader, std::move(callback)), failed);
}

void PacketManager::Pass::readPassInfoFromPassPopup(int passKind) {
    const auto kept = static_cast<std::uint8_t>(passKind);
    readPassInfo([kept](const char*) {
        const MessageScreens& shown = screens();
        MessageScreens::call(shown.checkEventButton);
        constexpr std::uint8_t kLastKindWithoutPopup = 3;
        // Kinds 0, 2 and 3 stop after the event button refresh. The kind to open is read from
        // UserInfo, where the handler has just stored the reply's kind, so it can differ from the
        // kind of the popup that closed.
        if (kept == 1 || kept > kLastKindWithoutPopup)
            MessageScreens::call(shown.openPassPopup, static_cast<int>(UserInfo::getInstance().getPassType()));
    });
}

void PacketManager::Pass::readEventPassInfo(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadEventPassInfo, [callback = std::move(callback)](const VerifiedReply<proto::proto_readEventPassReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        // Reset before the entries are applied, so a pass that has dropped out of the reply does
        // not stay held or bought from an earlier read.
        PacketManager::Pass::clearEventPasses(user);
        if (const auto* passes = reply->passes()) {
            for (const proto::proto_eventPassInfo* pass : *passes) {
                if (eventPassTaken(user, *pass)) applyEventPass(user, *pass);
            }
        }
        // Has to follow the loop, because the bought flag was cleared above and applyEventPass may
        // have set it again. Without a bought pass, events 60 and 1007 get an event time of 0
        // while 2036 runs; an event the player lacks is skipped.
        if (user.isEvent(kEventPassSeasonType) && !user.getIsBuyEventPass()) {
            for (const int type : kEventsNeedingPass) {
                if (InfoEvent* event = user.getEvent(type)) event->eventTime = 0;
            }
        }
        if (callback) callback(reply.body());
    }, failed);
}

void PacketManager::Pass::readZuvuvorPassInfo(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadZuvuvorPassInfo, seasonPassHandler(kZuvuvorPassHeader, std::move(callback)), failed);
}

// The arguments are captured by value, so the body can be built after this call returns. Casting
// to unsigned does no range check: an index of -1 would go out as 4294967295, so pass values of 0
// or more.
void PacketManager::Pass::getPassReward(int passKind, int passIdx, int season, int order, bool passReward,
                                        ReplyCallback callback, const std::function<void()>& failed) {
    send(
        kGetPassReward,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_rewardSeasonPass_v1(fbb, header, passKindByte(passKind),
                                                          static_cast<std::uint32_t>(passIdx),
                                                          static_cast<std::uint32_t>(season),
                                                          static_cast<std::uint32_t>(order), passReward);
        },
        passThrough<proto::proto_rewardSeasonPassReply>(std::move(callback)), failed);
}

// Season comes before the pass index here, while getPassReward and buyEventSeasonPass take the
// index first. All are plain ints, so the compiler will not notice a swap.
void PacketManager::Pass::skipSeasonPassMission(int passKind, int season, int passIdx, int order,
                                                ReplyCallback callback, const std::function<void()>& failed) {
    send(
        kSkipSeasonPassMission,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_skipSeasonPassInfo(fbb, header, passKindByte(passKind),
                                                         static_cast<std::uint32_t>(season),
                                                         static_cast<std::uint32_t>(passIdx),
                                                         static_cast<std::uint32_t>(order));
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_skipSeasonPassReply>& reply) {
            // The gems are a balance, not a difference, and are stored only when checkResult
            // accepts the code. This comes before drawTopInfo so that the redraw finds the new
            // amount.
            if (checkResult(kSkipSeasonPassMission, reply)) {
                UserInfo::getInstance().setGoods(kPassGems, reply->gems());
                MessageScreens::call(screens().drawTopInfo);
            }
            if (callback) callback(reply.body());
        },
        failed);
}

void PacketManager::Pass::buyEventSeasonPass(int passKind, int passIdx, int season, int targetOrder,
                                             ReplyCallback callback, const std::function<void()>& failed) {
    send(
        kBuyEventSeasonPass,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_buyEventSeasonPass(fbb, header, passKindByte(passKind),
                                                         static_cast<std::uint32_t>(passIdx),
                                                         static_cast<std::uint32_t>(season),
                                                         static_cast<std::uint32_t>(targetOrder));
        },
        passThrough<proto::proto_buyEventSeasonPassReply>(std::move(callback)), failed);
}

void PacketManager::Pass::getChapterPass(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kGetChapterPass, [callback = std::move(callback)](const VerifiedReply<proto::proto_readChapterPassReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        // Brought into the signed 32-bit range first, so a larger number from the reply cannot
        // turn into a negative kind or index.
        user.setChapterPassType(clampedNumber<std::int32_t>(reply->pass_kind(), reply.field("pass_kind")));
        user.setChapterPassIdx(clampedNumber<std::int32_t>(reply->pass_index(), reply.field("pass_index")));
        user.setChapterPassBuy(reply->bought());
        // Emptied first, so a reply without orders leaves an empty list and not the one from an
        // earlier read.
        user.chapterPassOrders.clear();
        if (const auto* orders = reply->orders()) user.chapterPassOrders.assign(orders->begin(), orders->end());
        if (callback) callback(reply.body());
    }, failed);
}

// Sends only at the edges of a chapter pass. With a pass covering quests 41 to 60, main quest 41
// matches the start and 61 matches the end, since 60 equals 61 - 1; quest 50 matches neither, so
// this pass causes no request.
void PacketManager::Pass::loadChapterPass() {
    const int quest = UserInfo::getInstance().mainQuestIdx;
    const InfoChapterPass* due = GameManager::getInstance().passes().GetInfoChapterPassList().find(
        [quest](const InfoChapterPass& pass) { return pass.getStartQuest() == quest || pass.getEndQuest() == quest - 1; });
    if (due == nullptr) return;
    getChapterPass([](const char*) { MessageScreens::call(screens().checkEventButton); });
}

// The callback is copied into both handlers because either one may have to run it, so it must
// accept null. Unlike the season pass messages, this one sends the kind as a full 32-bit value,
// not its low 8 bits.
void PacketManager::Pass::recvChapterPassReward(int passKind, int missionIdx, int order, ReplyCallback callback) {
    send(
        kRecvChapterPassReward,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_rewardChapterPass(fbb, header, static_cast<std::uint32_t>(passKind),
                                                        static_cast<std::uint32_t>(missionIdx),
                                                        static_cast<std::uint32_t>(order));
        },
        passThrough<proto::proto_rewardChapterPassReply>(callback), [callback] { callBack(callback, nullptr); });
}

void PacketManager::Pass::readWeekMission(ReplyCallback callback) { readWeekMission(std::move(callback), {}); }

void PacketManager::Pass::readWeekMission(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadWeekMission, [callback = std::move(callback)](const VerifiedReply<proto::proto_readWeekMissionReply>& reply) {
        constexpr int kWeekMissionTimer = 13;
        UserInfo& user = UserInfo::getInstance();
        user.setTimer(kWeekMissionTimer, reply->timer(), UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
        user.weekMissionIdx = reply->week();
        if (const auto* counts = reply->counts()) {
            for (const proto::proto_weekMissionCount* count : *counts) {
                // Keeps setWeekMissionCount within types 0 to 5: -1 and 6 are both skipped. A type
                // the reply does not list keeps its earlier count, since nothing is cleared first.
                if (count->event_type() < 0 || count->event_type() > kLastWeekMissionType) continue;
                user.setWeekMissionCount(count->event_type(), count->count());
            }
        }
        platform::Log::info(ZubUtils::format("week mission: week %d", user.weekMissionIdx));
        if (callback) callback(reply.body());
    }, failed);
}

// Resets the same nine fields that applyEventPass writes, so a field added there needs its reset
// here too. Mission progress in the pass tables is not touched.
void PacketManager::Pass::clearEventPasses(UserInfo& user) {
    user.setEventPassIdx(0);
    user.setEventPassSeason(0);
    user.setEventPassLeftTime(0.0);
    user.setIsBuyEventPass(false);
    user.setEventPass2Idx(0);
    user.setEventPass2Season(0);
    user.setEventPass2LeftTime(0.0);
    user.setIsBuyEventPass2(false);
    user.setIsDeluxePassEvent(false);
}
