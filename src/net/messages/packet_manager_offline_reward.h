#pragma once
#include "net/messages/packet_manager.h"

// The reward for the time away: the plain claim and the overtime advert's claim. Both raise the
// loading cover; a claim the server refuses toasts its code and never reaches the callback.
class PacketManager::OfflineReward {
public:
    OfflineReward() = delete;

    static void rewardOffline(ReplyCallback callback);
    static void adsRewardOffline(ReplyCallback callback);
};
