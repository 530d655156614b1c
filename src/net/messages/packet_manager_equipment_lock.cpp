/*
 * Sends the lock toggle of a piece and interprets the flag that comes back; the screen passes a
 * verified reply to lockedAfter and stores the outcome on the piece.
 */
#include "net/messages/packet_manager_equipment_lock.h"

#include "equipment_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<proto::proto_updateUserEquipmentLock, proto::proto_updateUserEquipmentLockReply> kEquipLock{
    .name = "sendEquipLock", .path = "v0/user/equipment/updateUserEquipmentLock"};

}  // namespace

void PacketManager::EquipmentLock::sendEquipLock(std::uint32_t uniqueId, bool locked,
                                                 const ReplyCallback& callback) {
    send(
        kEquipLock,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserEquipmentLock(fbb, header, uniqueId, locked ? 1 : 0);
        },
        passThrough<proto::proto_updateUserEquipmentLockReply>(callback),
        [callback] { callBack(callback, nullptr); });
}

// Must not be given the null of a failed request, since GetRoot reads the buffer unchecked. A byte
// of 1 gives false, unlocked.
bool PacketManager::EquipmentLock::lockedAfter(const char* reply) {
    return flatbuffers::GetRoot<proto::proto_updateUserEquipmentLockReply>(reply)->lock() == 0;
}
