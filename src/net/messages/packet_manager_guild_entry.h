#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "guild_entry_generated.h"
#include "net/messages/packet_manager.h"

// What the guild entry and the guild information paper send: the day's attendance, the master's
// emblem and name changes, the dismissal of an absent master and the investment of resources in
// guild points. Each raises the loading cover and lowers it on every outcome; the answer runs only
// for a reply that arrived and passed verification.
class PacketManager::GuildEntry {
public:
    using AttendReply = GameWeb::Document::Protocol::Definition::proto_attendanceGuildReply;
    using InvestReply = GameWeb::Document::Protocol::Definition::proto_investGuildPointReply;
    using Resource = GameWeb::Document::Protocol::Definition::proto_resourceInfo;
    // The emblem and name changes answer 127 for done, else the refusal's code.
    static constexpr int kEditDone = 127;

    GuildEntry() = delete;

    // `failed` runs instead of the answer when the request was given up or its reply refused.
    static void attendanceGuild(std::uint32_t guildIdx, std::function<void(const AttendReply& reply)> answer,
                                const std::function<void()>& failed = {});
    static void updateGuildEmblem(std::uint32_t guildIdx, std::uint32_t edge, std::uint32_t background,
                                  std::uint32_t symbol, std::function<void(int result)> answer);
    static void updateGuildName(std::uint32_t guildIdx, const std::string& name,
                                std::function<void(int result)> answer);
    // The answer gets 0 or the refusal's code, whose toast the screen shows.
    static void dismissalGuildMaster(std::uint32_t guildIdx, std::function<void(int result)> answer);
    // Without the cover: the screen keeps its loading overlay up through the reads that follow.
    static void investGuildPoint(std::uint32_t guildIdx, const std::vector<Resource>& resources,
                                 std::function<void(const InvestReply& reply)> answer,
                                 const std::function<void()>& failed = {});
};
