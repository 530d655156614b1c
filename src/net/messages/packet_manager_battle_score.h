#pragma once
#include "net/messages/packet_manager.h"

class DeckInfo;

// Reports the battle power of a content's team for the rankings. The reply is not read: the
// portrait condition of a team's power is tested with the total the client sent, supporters
// included, and the callback runs whatever the server answered.
class PacketManager::BattleScore {
public:
    BattleScore() = delete;

    // Positions 1..5 (1..10 for the ten-hero team, slot type 9), then the pet as 11 and the
    // creature as 12; empty places go with power 0. A content without a team sends nothing and
    // calls back with null.
    static void updateBattleScore(int slotType, const ReplyCallback& callback);
    // Sends nothing and never calls back.
    static void updateBattleScore(const DeckInfo* deck, const ReplyCallback& callback);
};
