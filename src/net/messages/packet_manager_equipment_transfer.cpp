/*
 * Sends the request to move a reinforce level between two pieces and hands the verified reply, or
 * null on failure, to the callback without reading its result.
 */
#include "net/messages/packet_manager_equipment_transfer.h"

#include "item_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<proto::proto_transferReinforceLevel, proto::proto_transferReinforceLevelReply> kEquipTransfer{
    .name = "transferReinforceLevel", .path = "v0/user/equipment/transferReinforceLevel"};

}  // namespace

void PacketManager::EquipmentTransfer::sendTransfer(std::uint32_t sourceId, std::uint32_t targetId,
                                                    const ReplyCallback& callback) {
    send(
        kEquipTransfer,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // Source comes before target; both are plain 32-bit ids, so swapping them would still
            // compile and reverse the move.
            return proto::Createproto_transferReinforceLevel(fbb, header, sourceId, targetId);
        },
        passThrough<proto::proto_transferReinforceLevelReply>(callback), [callback] { callBack(callback, nullptr); });
}
