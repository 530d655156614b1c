#pragma once
#include <cstdint>
#include <functional>

#include "net/messages/packet_manager.h"

// The guild raid messages: the raid state of the player's guild, summoning a raid, entering a
// tile's boss fight and closing the raid. While the player has no guild nothing is sent and the
// callback never runs.
class PacketManager::GuildRaid {
public:
    GuildRaid() = delete;

    // `failed` runs instead of the callback when the request was given up or its reply refused.
    static void readGuildRaid(ReplyCallback callback, const std::function<void()>& failed = {});
    // Levels below 1 send nothing; `failed` as for the read.
    static void openGuildRaid(int level, ReplyCallback callback, const std::function<void()>& failed = {});
    // Needs the main scene and the HUD.
    static void joinGuildRaid(int tile, ReplyCallback callback);
    static void closeGuildRaid(ReplyCallback callback);
    // Test tools of a development server: the raid of the player's guild reset, or every boss of
    // it cleared. The reply is only handed on.
    static void resetGuildRaid(ReplyCallback callback, const std::function<void()>& failed = {});
    static void allClearGuildRaid(ReplyCallback callback, const std::function<void()>& failed = {});

    // The free and paid entries of a day's entry count, the free ones up to the setting's count.
    struct EntrySplit {
        int free = 0;
        int paid = 0;
    };
    static EntrySplit splitEntries(std::uint32_t entries);
};
