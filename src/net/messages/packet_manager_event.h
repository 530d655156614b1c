#pragma once
#include "net/messages/packet_manager.h"

// The event list messages: the running and the upcoming events of the player.
class PacketManager::Event {
public:
    Event() = delete;

    // Kinds past this one are not kept.
    static constexpr unsigned int kLastEventType = 2056;

    // Replaces the running events with the reply's.
    static void sendEventList(ReplyCallback callback);
    // Replaces the upcoming events with the reply's.
    static void getNextEventList(ReplyCallback callback);
};
