#pragma once
#include <cstdint>

#include "net/messages/packet_manager.h"

// The lock toggle of one owned piece. The screen reads the reply's flag and sets the piece itself.
class PacketManager::EquipmentLock {
public:
    EquipmentLock() = delete;

    // Sends the flag the piece holds now; the callback reads a proto_updateUserEquipmentLockReply,
    // or gets null when the request was given up or its reply refused.
    static void sendEquipLock(std::uint32_t uniqueId, bool locked, const ReplyCallback& callback);
    // What the piece's flag becomes from a verified reply: an absent or 0 byte locks it.
    static bool lockedAfter(const char* reply);
};
