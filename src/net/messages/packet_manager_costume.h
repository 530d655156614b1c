#pragma once
#include "net/messages/packet_manager.h"

// The hero window's costume requests beside the wear (PacketManager::Hero): a timed try-on and a
// level bought with costume items. Each applies a success to the costume record and the items
// held, then calls back with the verified body, on a refusal too, so the screen can tell the
// player.
class PacketManager::Costume {
public:
    Costume() = delete;

    static constexpr int kDone = 127;
    // The try-on of the costume was used before.
    static constexpr int kTryOnUsed = 21;
    // Costume levels are bought with this item.
    static constexpr int kLevelItem = 406;

    // On 127 the costume's try-on seconds become the reply's.
    static void tryOn(int costumeIdx, const ReplyCallback& callback);
    // On 127 the costume the reply names (when the tables know it) takes its level, and the
    // costume items held become the reply's count.
    static void levelUp(int costumeIdx, const ReplyCallback& callback);
};
