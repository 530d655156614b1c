#pragma once
#include "net/messages/packet_manager.h"

// The reward for the time away: the plain claim and the overtime advert's claim. Both raise the
// loading cover; a claim the server refuses toasts its code and never reaches the callback.
class PacketManager::OfflineReward {
public:
    OfflineReward() = delete;

    // `unanswered` runs in place of the callback when the claim is refused or gets no reply.
    static void rewardOffline(ReplyCallback callback, const std::function<void()>& unanswered = {});
    static void adsRewardOffline(ReplyCallback callback);
};
