#pragma once

#include "net/messages/packet_manager.h"

// The run results of the buff-select event, the minimap event and the ruins expedition. The battle
// reads each reply itself; a refused or lost reply calls back with null.
class PacketManager::EventRuns {
public:
    EventRuns() = delete;

    // The time in milliseconds.
    static void finishSelectBuffEvent(int day, int wavesCleared, unsigned int timeMs, ReplyCallback callback);
    // The list is always "[]".
    static void finishMiniMapEvent(int tile, int stage, bool success, ReplyCallback callback);
    static void finishEventRuinsExpedition(int expedition, unsigned int bossHpLeft, ReplyCallback callback);
};
