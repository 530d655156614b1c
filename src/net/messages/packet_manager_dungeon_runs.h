#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "net/messages/packet_manager.h"

// The finish reports of the tower floor and the contaminated lab run. The handlers only read and
// hand on what the verified reply holds: the battle decides what each code means.
class PacketManager::DungeonRuns {
public:
    DungeonRuns() = delete;

    // What a tower clear reply holds; `answered` is false when the request was lost or its reply
    // refused. A missing field reads 0 and a missing list as empty.
    struct TowerReply {
        bool answered = false;
        std::int32_t result = 0;
        std::uint32_t gems = 0;
        std::int32_t freeCount = 0;
        std::int32_t paidCount = 0;
        std::vector<StructReward> rewards;
    };
    using TowerDone = std::function<void(const TowerReply& reply)>;
    static void clearDungeonTower(std::uint32_t level, std::uint32_t floor, std::uint32_t bossDamage, bool success,
                                  TowerDone done);

    // What a lab finish reply holds; all zero for a reply refused or never given.
    struct LabReply {
        std::int32_t result = 0;
        std::int32_t bestStage = 0;
        std::uint32_t bestTimeMs = 0;
    };
    using LabDone = std::function<void(const LabReply& reply)>;
    // The boss number is the lab boss id less 30000; the time is in whole milliseconds.
    static void finishUserDungeonLab(std::uint32_t bossNumber, std::uint32_t stage, std::uint32_t timeMs,
                                     LabDone done);
    // The practice run's report: `done` runs on any answer, its body unread.
    static void finishDungeonLabTestMode(std::uint32_t bossNumber, std::uint32_t stage, std::uint32_t timeMs,
                                         std::function<void()> done);
};
