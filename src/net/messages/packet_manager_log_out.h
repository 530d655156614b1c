#pragma once
#include "net/messages/packet_manager.h"

// The log-out time the server keeps for the offline rewards, reported while the player plays.
class PacketManager::LogOut {
public:
    LogOut() = delete;

    static void updateLogOutTime(ReplyCallback callback);
};
