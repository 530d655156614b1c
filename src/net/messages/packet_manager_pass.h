#pragma once
#include "net/messages/packet_manager.h"

// The season pass messages.
class PacketManager::Pass {
public:
    Pass() = delete;

    // Stores the season pass's kind, index and whether it is bought.
    static void readPassInfo(ReplyCallback callback);
};
