#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "net/messages/packet_manager.h"

// The rewards of a cleared tile: the whole kill list of a world tile, or the last kill of a
// dungeon floor tile. Neither reply carries a result code; the caller applies what it holds.
// No loading popup shows.
class PacketManager::TileRewards {
public:
    // What a tile reward reply holds, read once it is verified: a missing field reads 0 and a
    // missing list as empty. `rewards` are the reply's own rewards, converted, in reply order.
    struct Reply {
        int unitType = 0;
        int gold = 0;
        int accountLevel = 0;
        int accountExp = 0;
        std::vector<StructReward> rewards;
    };
    using Received = std::function<void(const Reply& reply)>;

    TileRewards() = delete;

    // One unit kind per kill; the time is the device's, in seconds since 1970.
    static void acquireTileRewardList(const std::vector<std::uint8_t>& unitTypes, std::uint32_t deviceTime,
                                      Received received);
    static void acquireTileReward(std::uint8_t unitType, Received received);
};
