/*
 * Carries the requests about data chips and the equipment sockets that hold them. The requests
 * that change something share one shape: the values go into the body, a verified reply is passed
 * on to the callback, and a request that fails calls back with null. The caller therefore tests
 * for null, reads the result and updates the player's state itself. Reading the lock list differs:
 * it marks held items as locked before it calls back. groupMaterials prepares the materials for a
 * grade change, and lockedAfter reads the reply to a lock change.
 */
#include "net/messages/packet_manager_data_chip.h"

#include <algorithm>

#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "item_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

// The screen reads the result and the gold itself; the frame only verifies the table.
// Each is sent from a chip screen waiting behind the cover.
constexpr Message<proto::proto_updateUserEquipmentUnlockSocket,
                  proto::proto_updateUserEquipmentUnlockSocketReply>
    kUnlockSocket{.name = "sendEquipUnLockSocket", .path = "v0/user/equipment/unlockSocket", .cover = true};
// Mounting and releasing answer with the same reply table, so one reader can serve both.
constexpr Message<proto::proto_updateUserEquipmentMountSocket, proto::proto_updateUserEquipmentSocketReply>
    kMountSocket{.name = "sendEquipMountSocket", .path = "v0/user/equipment/mountSocket", .cover = true};
constexpr Message<proto::proto_updateUserEquipmentReleaseSocket, proto::proto_updateUserEquipmentSocketReply>
    kReleaseSocket{
        .name = "sendEquipReleaseSocket", .path = "v0/user/equipment/releaseSocket", .cover = true};
constexpr Message<proto::proto_updateUserEquipmentDataChipChangeOption,
                  proto::proto_updateUserEquipmentDataChipChangeOptionReply>
    kChangeOption{
        .name = "sendDataChipOptionChange", .path = "v0/user/equipment/datachip/changeOption", .cover = true};
constexpr Message<proto::proto_updateUserEquipmentDataChipGrade,
                  proto::proto_updateUserEquipmentDataChipGradeReply>
    kChipGrade{.name = "sendDataChipGradeChange", .path = "v0/user/equipment/datachip/grade", .cover = true};
constexpr Message<proto::proto_updateUserEquipmentDataChipLock,
                  proto::proto_updateUserEquipmentDataChipLockReply>
    kChipLock{.name = "sendDataChipLock", .path = "v0/user/equipment/datachip/updateLock", .cover = true};

// A GET with no request body and, unlike the requests above, no cover.
constexpr Message<NoBody, proto::proto_readUserDataChipLockReply> kChipLocks{
    .name = "readUserDataChipLock", .path = "v0/user/equipment/datachip/lock", .method = HttpMethod::Get};

// Does no range check: -1 would go out as 4294967295, so callers must pass real, non-negative
// indices.
std::uint32_t chipValue(int value) { return static_cast<std::uint32_t>(value); }

}  // namespace

// Needs the player's items to be loaded first, because a lock can only be set on an item that is
// held; others are logged and skipped. Locks are only added: an item the reply does not list keeps
// the state it had.
void PacketManager::DataChip::readUserDataChipLock(const ReplyCallback& callback) {
    sendForUser(kChipLocks, [callback](const VerifiedReply<proto::proto_readUserDataChipLockReply>& reply) {
        // A reply without the list reads as null; no lock changes, and the callback still runs.
        if (const auto* items = reply->items()) {
            for (const int itemIdx : *items) {
                if (InfoItem* item = UserInfo::getInstance().getItem(itemIdx)) {
                    item->setLock(true);
                } else {
                    platform::Log::info("readUserDataChipLock: item " + std::to_string(itemIdx) + " is not held");
                }
            }
        }
        if (callback) callback(reply.body());
    });
}

void PacketManager::DataChip::sendEquipUnLockSocket(std::uint32_t uniqueId, int socket,
                                                    const ReplyCallback& callback) {
    send(
        kUnlockSocket,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserEquipmentUnlockSocket(fbb, header, uniqueId,
                                                                      chipValue(socket));
        },
        passThrough<proto::proto_updateUserEquipmentUnlockSocketReply>(callback),
        [callback] { callBack(callback, nullptr); });
}

// The chip comes before the socket here and in sendEquipReleaseSocket, while the option and grade
// changes take the socket first. All are plain ints, so a swapped pair compiles without complaint.
void PacketManager::DataChip::sendEquipMountSocket(std::uint32_t uniqueId, int chipIdx, int socket,
                                                   const ReplyCallback& callback) {
    send(
        kMountSocket,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserEquipmentMountSocket(fbb, header, uniqueId,
                                                                     chipValue(chipIdx), chipValue(socket));
        },
        passThrough<proto::proto_updateUserEquipmentSocketReply>(callback),
        [callback] { callBack(callback, nullptr); });
}

void PacketManager::DataChip::sendEquipReleaseSocket(std::uint32_t uniqueId, int chipIdx, int socket,
                                                     const ReplyCallback& callback) {
    send(
        kReleaseSocket,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserEquipmentReleaseSocket(fbb, header, uniqueId,
                                                                       chipValue(chipIdx), chipValue(socket));
        },
        passThrough<proto::proto_updateUserEquipmentSocketReply>(callback),
        [callback] { callBack(callback, nullptr); });
}

// Here the socket precedes the chip, both in the parameters and in the message.
void PacketManager::DataChip::sendDataChipOptionChange(std::uint32_t uniqueId, int socket, int chipIdx,
                                                       const ReplyCallback& callback) {
    send(
        kChangeOption,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserEquipmentDataChipChangeOption(
                fbb, header, uniqueId, chipValue(socket), chipValue(chipIdx));
        },
        passThrough<proto::proto_updateUserEquipmentDataChipChangeOptionReply>(callback),
        [callback] { callBack(callback, nullptr); });
}

// Turns single chips into one entry per chip index with a count, in the order each index first
// appears. Chips with indices 7, 9, 7 become 7 with count 2, then 9 with count 1. Null pointers
// are skipped, and an empty list gives an empty result.
std::vector<proto::proto_resourceInfo> PacketManager::DataChip::groupMaterials(
    const std::vector<const InfoEquipDataChip*>& materials) {
    std::vector<proto::proto_resourceInfo> grouped;
    for (const InfoEquipDataChip* chip : materials) {
        if (chip == nullptr) continue;
        // A linear search through the entries so far, which keeps the first-seen order without a
        // second container.
        const auto same = std::find_if(
            grouped.begin(), grouped.end(),
            [chip](const proto::proto_resourceInfo& entry) { return entry.index() == chip->getIdx(); });
        // A new index starts at 1. A known one has its entry replaced whole with the count raised
        // by one, and the type is taken from the latest chip, so chips that share an index are
        // expected to share a type.
        if (same == grouped.end()) {
            grouped.emplace_back(chip->getTypeMain(), chip->getIdx(), 1);
        } else {
            *same = proto::proto_resourceInfo(chip->getTypeMain(), same->index(), same->count() + 1);
        }
    }
    return grouped;
}

void PacketManager::DataChip::sendDataChipGradeChange(std::uint32_t uniqueId, int socket, int chipIdx,
                                                      const std::vector<const InfoEquipDataChip*>& materials,
                                                      const ReplyCallback& callback) {
    // Grouped before sending, so the request holds its own copy of the numbers and the chip
    // pointers need to stay valid only during this call.
    const std::vector<proto::proto_resourceInfo> grouped = groupMaterials(materials);
    send(
        kChipGrade,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserEquipmentDataChipGradeDirect(
                fbb, header, uniqueId, chipValue(socket), chipValue(chipIdx), &grouped);
        },
        passThrough<proto::proto_updateUserEquipmentDataChipGradeReply>(callback),
        [callback] { callBack(callback, nullptr); });
}

// Sends the wanted state, 1 for locked and 0 for unlocked, rather than a toggle, so repeating a
// request asks for the same state. The local item's lock is not touched here.
void PacketManager::DataChip::sendDataChipLock(int chipIdx, bool locked, const ReplyCallback& callback) {
    send(
        kChipLock,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserEquipmentDataChipLock(fbb, header, chipValue(chipIdx),
                                                                      locked ? 1 : 0);
        },
        passThrough<proto::proto_updateUserEquipmentDataChipLockReply>(callback),
        [callback] { callBack(callback, nullptr); });
}

// Takes the body that sendDataChipLock hands to its callback. GetRoot only reinterprets the bytes
// and checks nothing, so the null of a failed request must be ruled out first, and the body of
// another message must not be passed.
bool PacketManager::DataChip::lockedAfter(const char* reply) {
    return flatbuffers::GetRoot<proto::proto_updateUserEquipmentDataChipLockReply>(reply)->lock() == 0;
}
