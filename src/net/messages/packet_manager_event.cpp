/*
 * Fetches the player's running and upcoming events into UserInfo and handles the attendance
 * calendar's read and claim. Both list requests share one path: a verified reply empties the
 * matching list in UserInfo, then addListedEvents refills it. The running list goes further,
 * adding companion records and then starting the follow-up reads of particular events, and this
 * order counts because the later steps look up what the refill stored. Calendar replies go on to
 * the caller, with a successful claim's rewards applied first.
 */
#include "net/messages/packet_manager_event.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "event_generated.h"
#include "net/messages/frame/reply_rewards.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "net/messages/packet_manager_event_games.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

// The advert draw event is never announced ahead.
constexpr std::uint16_t kUnannouncedEvent = 55;

constexpr Message<NoBody, proto::proto_eventListReply> kEventList{
    .name = "sendEventList", .path = "v4/user/event", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_eventListReply> kNextEventList{
    .name = "getNextEventList", .path = "v0/user/event/readNoticeEventList", .method = HttpMethod::Get};

constexpr Message<NoBody, proto::proto_readEventAttendanceReply> kReadEventAttendance{
    .name = "readEventAttendance", .path = "v0/user/event/readEventAttendance", .method = HttpMethod::Get, .cover = true};
constexpr Message<proto::proto_rewardEventAttendance, proto::proto_rewardEventAttendanceReply> kRewardEventAttendance{
    .name = "rewardEventAttendance", .path = "v0/user/event/rewardEventAttendance", .result = ResultKind::Int32,
    .cover = true};

using EventListReply = VerifiedReply<proto::proto_eventListReply>;
using AddEvent = void (UserInfo::*)(int idx, int type, bool flag, int seconds);

// Adds each kept row of the reply to a list the caller has emptied, its kind cut to 16 bits.
void addListedEvents(const EventListReply& reply, AddEvent add, bool announcedOnly) {
    const auto* events = reply->events();
    // A reply without rows adds nothing, and as the caller has already emptied the list, it stays
    // empty.
    if (events == nullptr) return;
    UserInfo& info = UserInfo::getInstance();
    for (const proto::proto_eventInfo* event : *events) {
        const std::optional<std::uint16_t> kind =
            exactNumber<std::uint16_t>(event->event_type(), {"addListedEvents", "event_type"});
        // A row is skipped when its kind gives no 16-bit number or lies past the limit: 2056 is
        // kept, 2057 is not.
        if (!kind || *kind > PacketManager::Event::kLastEventType) continue;
        if (announcedOnly && *kind == kUnannouncedEvent) continue;
        const int seconds =
            clampedNumber<int>(event->remaining_seconds(), {"addListedEvents", "remaining_seconds"});
        (info.*add)(event->event_index(), *kind, event->outside(), seconds);
    }
}

// Events that need another event's record beside them: (running, companion).
constexpr std::pair<int, int> kCompanionEvents[] = {{17, 16}, {11, 10}, {25, 24}, {2036, 36}};
constexpr int kRuinsExpeditionEvent = 44;

// A companion can be looked up but does not run itself. One the reply lists keeps its own record.
void addCompanionEvents() {
    UserInfo& info = UserInfo::getInstance();
    for (const auto& [running, companion] : kCompanionEvents) {
        // With 17 running and no record of 16, a record of 16 is added with no seconds left; had
        // the reply listed 16, getEvent would find it and its own values would stay.
        if (!info.isEvent(running) || info.getEvent(companion) != nullptr) continue;
        const InfoEventData* row =
            GameManager::getInstance().events().GetEventData(static_cast<E_Event_Type>(companion));
        // The record takes its index from the table row, so a companion without a row is left out.
        if (row == nullptr) continue;
        info.addEvent(row->getIdx(), companion, false, 0);
    }
}

using EventReadStart = void (*)(PacketManager::ReplyCallback);
// Ties an event to the read it needs; orEvent is a second event that also triggers the read, and 0
// there means none.
struct EventRead {
    int event;
    int orEvent;
    EventReadStart read;
};

void startEventReads() {
    using Games = PacketManager::EventGames;
    using Dungeons = PacketManager::EventDungeons;
    using Rewards = PacketManager::EventRewards;
    const UserInfo& info = UserInfo::getInstance();
    const auto runs = [&info](const EventRead& row) {
        return info.isEvent(row.event) || (row.orEvent != 0 && info.isEvent(row.orEvent));
    };
    const EventRead beforeFlag[] = {{11, 0, &Games::rewardEventUnLucky},
                                    {25, 0, &Games::getRankRewardEventRaid},
                                    {50, 0, &Rewards::getRankRewardEventBuffSelect},
                                    {16, 17, &Games::rewardEventVote}};
    const EventRead afterFlag[] = {{51, 0, &Rewards::readEventBingo},
                                   {54, 0, &Dungeons::recvAncientBossEventRankingReward},
                                   {55, 0, &Dungeons::readAdsDrawEvent},
                                   {57, 0, &Dungeons::readHalloweenDungeon},
                                   {58, 0, &Dungeons::readLegendHeroEvent},
                                   {59, 0, &Dungeons::readMirrorEvent}};
    // The vote row names 16 and 17 together, so its read starts once even when both are running.
    for (const EventRead& row : beforeFlag)
        if (runs(row)) row.read({});
    // Set on each pass, so the flag also goes back to false once event 44 is no longer running.
    UserInfo::getInstance().setRuinsExpeditionEventDouble(info.isEvent(kRuinsExpeditionEvent));
    for (const EventRead& row : afterFlag)
        if (runs(row)) row.read({});
}

}  // namespace

void PacketManager::Event::sendEventList(ReplyCallback callback) { sendEventList(std::move(callback), {}); }

void PacketManager::Event::sendEventList(ReplyCallback callback, const std::function<void()>& failed) {
    send(
        kEventList, {},
        [callback = std::move(callback)](const EventListReply& reply) {
            // The old list is dropped here and not when sending, so a request that fails leaves
            // the earlier events in place.
            UserInfo::getInstance().clearEvents();
            addListedEvents(reply, &UserInfo::addEvent, false);
            addCompanionEvents();
            // The reads are chosen through isEvent, so they must come after the list is filled;
            // the callback below does not wait for their replies.
            startEventReads();
            if (callback) callback(reply.body());
        },
        failed);
}

void PacketManager::Event::readEventAttendance(ReplyCallback callback) {
    const auto failed = [callback] {
        if (callback) callback(nullptr);
    };
    // The one failure handler covers both a refusal and a request given up, so the caller hears
    // null in either case.
    sendForUser(kReadEventAttendance, passThrough<proto::proto_readEventAttendanceReply>(callback), failed);
}

// A claim the transport gives up reaches no screen: the transport reports it and the frame lowers the
// cover. A refused reply calls back with null, which reads as no result.
void PacketManager::Event::rewardEventAttendance(unsigned int week, unsigned int day, ReplyCallback callback) {
    const auto refused = [callback] {
        if (callback) callback(nullptr);
    };
    send(
        kRewardEventAttendance,
        [week, day](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_rewardEventAttendance(fbb, header, week, day);
        },
        [callback](const VerifiedReply<proto::proto_rewardEventAttendanceReply>& reply) {
            // A result that failed adds no rewards, but its body still reaches the caller, which
            // can read the result from it.
            if (reply.succeeded()) ReplyRewards::apply(reply->rewards());
            if (callback) callback(reply.body());
        },
        refused, {});
}

void PacketManager::Event::getNextEventList(ReplyCallback callback) { getNextEventList(std::move(callback), {}); }

void PacketManager::Event::getNextEventList(ReplyCallback callback, const std::function<void()>& failed) {
    send(
        kNextEventList, {},
        [callback = std::move(callback)](const EventListReply& reply) {
            UserInfo::getInstance().clearNextEvents();
            // Unlike the running list, this one gets no companions and starts no reads, and event
            // 55 is left out of it.
            addListedEvents(reply, &UserInfo::addNextEvent, true);
            if (callback) callback(reply.body());
        },
        failed);
}
