/*
 * Builds and sends the decomposition request for one piece and passes the verified reply on
 * unread, or null on failure, so the callback must test for null before reading.
 */
#include "net/messages/packet_manager_equipment_decomposition.h"

#include <vector>

#include "equipment_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<proto::proto_decompositionUserEquipment, proto::proto_decompositionUserEquipmentReply>
    kEquipDecomposition{.name = "decompositionEquip", .path = "v0/user/equipment/decomposition"};

}  // namespace

void PacketManager::EquipmentDecomposition::sendDecomposition(std::uint32_t uniqueId, const ReplyCallback& callback) {
    send(
        kEquipDecomposition,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The message takes a list of pieces, so the single id is wrapped in a vector of one.
            const std::vector<std::uint32_t> pieces{uniqueId};
            return proto::Createproto_decompositionUserEquipment(fbb, header, fbb.CreateVector(pieces));
        },
        passThrough<proto::proto_decompositionUserEquipmentReply>(callback),
        [callback] { callBack(callback, nullptr); });
}
