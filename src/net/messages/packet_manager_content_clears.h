#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "net/messages/packet_manager.h"

// The clear requests of the battle's defense dungeon, guild raid tile, GM raid and creature park.
// Every reply goes to the callback whatever its result (the battle reads it); a request given up
// without a reply, or a refused reply, calls back with null.
class PacketManager::ContentClears {
public:
    ContentClears() = delete;

    static void clearDungeonDefense(unsigned int week, unsigned int levelIndex, bool success, ReplyCallback callback);
    static void finishGuildRaidTile(unsigned int guildIndex, unsigned int tile, std::uint32_t damage,
                                    ReplyCallback callback);
    static void updateGMRaid(unsigned int day, unsigned int stage, bool success, ReplyCallback callback);
    // Kills by rarity 1..5.
    static void clearDungeonMonster(unsigned int stage, unsigned int cycles, const std::array<int, 5>& kills,
                                    unsigned int myTotems, unsigned int enemyTotems, ReplyCallback callback);
    // The park's sweep of a floor: the same message with no kills, marked a sweep; `failed` runs in
    // place of the callback when no verified reply came.
    static void sweepDungeonMonster(unsigned int stage, ReplyCallback callback, const std::function<void()>& failed);
};
