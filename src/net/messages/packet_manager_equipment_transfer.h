#pragma once
#include <cstdint>

#include "net/messages/packet_manager.h"

// The move of one owned piece's reinforce level onto another. The screen reads the result and
// moves the levels itself; nothing here touches the player state.
class PacketManager::EquipmentTransfer {
public:
    EquipmentTransfer() = delete;

    // The callback reads a proto_transferReinforceLevelReply, or gets null when the request was
    // given up or its reply refused.
    static void sendTransfer(std::uint32_t sourceId, std::uint32_t targetId, const ReplyCallback& callback);
};
