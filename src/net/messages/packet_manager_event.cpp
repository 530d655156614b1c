#include "net/messages/packet_manager_event.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "event_generated.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

// The advert draw event is never announced ahead.
constexpr std::uint16_t kUnannouncedEvent = 55;

constexpr Message<NoBody, proto::proto_eventListReply> kEventList{
    .name = "sendEventList", .path = "v4/user/event", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_eventListReply> kNextEventList{
    .name = "getNextEventList", .path = "v0/user/event/readNoticeEventList", .method = HttpMethod::Get};

using EventListReply = VerifiedReply<proto::proto_eventListReply>;
using AddEvent = void (UserInfo::*)(int idx, int type, bool flag, int seconds);

// Adds each kept row of the reply to a list the caller has emptied, its kind cut to 16 bits.
void addListedEvents(const EventListReply& reply, AddEvent add, bool announcedOnly) {
    const auto* events = reply->events();
    if (events == nullptr) return;
    UserInfo& info = UserInfo::getInstance();
    for (const proto::proto_eventInfo* event : *events) {
        if (static_cast<std::uint32_t>(event->event_type()) > PacketManager::Event::kLastEventType) continue;
        const auto kind = static_cast<std::uint16_t>(event->event_type());
        if (announcedOnly && kind == kUnannouncedEvent) continue;
        const auto seconds =
            std::min<std::uint32_t>(event->remaining_seconds(), std::numeric_limits<int>::max());
        (info.*add)(event->event_index(), kind, event->outside(), static_cast<int>(seconds));
    }
}

}  // namespace

void PacketManager::Event::sendEventList(ReplyCallback callback) {
    send(kEventList, {}, [callback = std::move(callback)](const EventListReply& reply) {
        UserInfo::getInstance().clearEvents();
        addListedEvents(reply, &UserInfo::addEvent, false);
        if (callback) callback(reply.body());
    });
}

void PacketManager::Event::getNextEventList(ReplyCallback callback) {
    send(kNextEventList, {}, [callback = std::move(callback)](const EventListReply& reply) {
        UserInfo::getInstance().clearNextEvents();
        addListedEvents(reply, &UserInfo::addNextEvent, true);
        if (callback) callback(reply.body());
    });
}
