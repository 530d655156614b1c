// The event shop of chance's one attempt at a line.
#include "event_santa_shop_generated.h"
#include "net/messages/packet_manager_event.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The result byte is the attempt's outcome (1 won, 4 missed, 2 too little currency); the shop
// reads it, so no code of it is taken for the frame's success.
constexpr Message<proto::proto_purchaseEventItem, proto::proto_purchaseEventItemReply> kPurchaseEventItem{
    .name = "purchaseEventItem", .path = "v0/user/event/purchaseEventItem", .result = ResultKind::OneByte};

}  // namespace

void PacketManager::Event::purchaseEventItem(unsigned int line, bool daily, ReplyCallback callback) {
    const auto failed = [callback] {
        if (callback) callback(nullptr);
    };
    purchaseEventItem(line, daily, callback, failed);
}

void PacketManager::Event::purchaseEventItem(unsigned int line, bool daily, ReplyCallback callback,
                                             const std::function<void()>& failed) {
    send(
        kPurchaseEventItem,
        [line, daily](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_purchaseEventItem(fbb, header, line, daily ? 1 : 0);
        },
        passThrough<proto::proto_purchaseEventItemReply>(callback),
        [callback] {
            if (callback) callback(nullptr);
        },
        failed);
}
