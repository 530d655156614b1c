#include "net/messages/packet_manager_event.h"

#include <cstdint>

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

bool keptEventType(const proto::proto_eventInfo& event) {
    return static_cast<std::uint32_t>(event.event_type()) <= PacketManager::Event::kLastEventType;
}

}  // namespace

void PacketManager::Event::sendEventList(ReplyCallback callback) {
    send(kEventList, {},
         [callback = std::move(callback)](const VerifiedReply<proto::proto_eventListReply>& reply) {
             UserInfo& info = UserInfo::getInstance();
             info.clearEvents();
             if (const auto* events = reply->events()) {
                 for (const proto::proto_eventInfo* event : *events) {
                     if (!keptEventType(*event)) continue;
                     info.addEvent(event->event_index(), event->event_type(), event->outside(),
                                   static_cast<int>(event->remaining_seconds()));
                 }
             }
             if (callback) callback(reply.body());
         });
}

void PacketManager::Event::getNextEventList(ReplyCallback callback) {
    send(kNextEventList, {},
         [callback = std::move(callback)](const VerifiedReply<proto::proto_eventListReply>& reply) {
             UserInfo& info = UserInfo::getInstance();
             info.clearNextEvents();
             if (const auto* events = reply->events()) {
                 for (const proto::proto_eventInfo* event : *events) {
                     const auto kind = static_cast<std::uint16_t>(event->event_type());
                     if (!keptEventType(*event) || kind == kUnannouncedEvent) continue;
                     info.addNextEvent(event->event_index(), kind, event->outside(),
                                       static_cast<int>(event->remaining_seconds()));
                 }
             }
             if (callback) callback(reply.body());
         });
}
