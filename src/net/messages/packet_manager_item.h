#pragma once
#include "net/messages/packet_manager.h"

// The equipment and item messages.
class PacketManager::Item {
public:
    Item() = delete;

    // Trades the surplus pieces and parts the player chose to convert and toasts the result.
    // With conversion off it calls back at once with null when asked to, and otherwise does
    // nothing.
    static void autoConversion(const ReplyCallback& callback, bool callBackWhenOff);
};
