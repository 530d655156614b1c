#pragma once
#include <cstdint>
#include <vector>

#include "common_generated.h"
#include "net/messages/packet_manager.h"

class InfoEquipDataChip;

// The socket and data-chip messages of a piece's two sockets (1 and 2). The screens read the
// replies and update the pieces' sockets themselves.
class PacketManager::DataChip {
public:
    DataChip() = delete;

    // Locks every listed chip the player holds; a lock is never cleared here.
    static void readUserDataChipLock(const ReplyCallback& callback);
    // The callback reads a proto_updateUserEquipmentUnlockSocketReply, or gets null when the
    // request was given up or its reply refused.
    static void sendEquipUnLockSocket(std::uint32_t uniqueId, int socket, const ReplyCallback& callback);
    // The callbacks below read the reply named after their request with "Reply" appended
    // (mount and release: proto_updateUserEquipmentSocketReply), or get null when the request was
    // given up or its reply refused.
    static void sendEquipMountSocket(std::uint32_t uniqueId, int chipIdx, int socket,
                                     const ReplyCallback& callback);
    static void sendEquipReleaseSocket(std::uint32_t uniqueId, int chipIdx, int socket,
                                       const ReplyCallback& callback);
    static void sendDataChipOptionChange(std::uint32_t uniqueId, int socket, int chipIdx,
                                         const ReplyCallback& callback);
    // The material chips travel grouped by chip index, in the order each index first appears.
    static void sendDataChipGradeChange(std::uint32_t uniqueId, int socket, int chipIdx,
                                        const std::vector<const InfoEquipDataChip*>& materials,
                                        const ReplyCallback& callback);

    // Toggles the lock of a chip kind, sending the flag the kind holds now.
    static void sendDataChipLock(int chipIdx, bool locked, const ReplyCallback& callback);
    // Whether the kind is locked after that reply: a missing or 0 flag locks it.
    static bool lockedAfter(const char* reply);

    // (main type, chip index, count) per distinct chip index of the list.
    static std::vector<GameWeb::Document::Protocol::Definition::proto_resourceInfo> groupMaterials(
        const std::vector<const InfoEquipDataChip*>& materials);
};
