#pragma once
#include <cstdint>

#include "net/messages/packet_manager.h"

// The decomposition of one owned piece into materials and tickets. The screen reads the reply's
// result and applies what was made; nothing here touches the player state.
class PacketManager::EquipmentDecomposition {
public:
    EquipmentDecomposition() = delete;

    // The callback reads a proto_decompositionUserEquipmentReply, or gets null when the request
    // was given up or its reply refused.
    static void sendDecomposition(std::uint32_t uniqueId, const ReplyCallback& callback);
};
