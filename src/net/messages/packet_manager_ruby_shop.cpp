/*
 * Sends the purchase of one shop item and hands the caller the whole reply table, or null when the
 * request is lost.
 */
#include "net/messages/packet_manager_packages.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<proto::proto_purchaseRubyItem, proto::proto_purchaseRubyItemReply> kPurchaseRubyItem{
    .name = "purchaseRubyItem", .path = "v0/user/item/purchaseRubyItem", .result = ResultKind::Int32};

}  // namespace

void PacketManager::Packages::purchaseRubyItem(int shopIdx, RubyItemDone done) {
    const auto index = static_cast<std::uint32_t>(shopIdx);
    auto shared = std::make_shared<RubyItemDone>(std::move(done));
    send(
        kPurchaseRubyItem,
        [index](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_purchaseRubyItem(fbb, header, index);
        },
        [shared](const VerifiedReply<proto::proto_purchaseRubyItemReply>& reply) {
            // No result check happens here: a refused purchase also arrives as a non-null reply,
            // so the caller has to read the result code before it treats the purchase as made.
            if (*shared) (*shared)(&*reply);
        },
        [shared] {
            if (*shared) (*shared)(nullptr);
        });
}
