#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "guild_member_generated.h"
#include "net/messages/packet_manager.h"

// What a guild member sends from the guild window: the notice, grades, the master hand-over,
// leaving and expelling, the join type, the memo board, a guild quest's accept, the donation and
// the dissolution. Each raises the loading cover and lowers it on every outcome. The answer runs
// only for a reply that arrived; a request given up or a reply refused by the frame never calls it.
class PacketManager::GuildMember {
public:
    using MemoListReply = GameWeb::Document::Protocol::Definition::proto_readGuildMemoReply;
    using DonateReply = GameWeb::Document::Protocol::Definition::proto_contributeGuildReply;
    // The guild result: 0 done; any other code was shown as the guild result toast.
    using Result = std::function<void(int result)>;

    GuildMember() = delete;

    static void updateGuildNotify(std::uint32_t guildIdx, const std::string& notice, Result answer);
    static void updateGuildMemberGrade(std::uint32_t guildIdx, std::uint32_t userIdx, std::uint8_t grade,
                                       Result answer);
    // The new master's user index comes first in this request.
    static void updateGuildMaster(std::uint32_t userIdx, std::uint32_t guildIdx, Result answer);
    static void leaveGuildMember(std::uint32_t guildIdx, std::uint32_t userIdx, Result answer);
    static void updateGuildJoinType(std::uint32_t guildIdx, std::uint8_t joinType, Result answer);
    // The board of the guild; the reply has no result.
    static void readGuildMemo(std::uint32_t guildIdx, std::function<void(const MemoListReply& reply)> answer);
    static void registGuildMemo(std::uint32_t guildIdx, const std::string& text, Result answer);
    static void updateGuildMemo(std::uint32_t guildIdx, std::uint32_t memoIdx, const std::string& text,
                                Result answer);
    static void deleteGuildMemo(std::uint32_t guildIdx, std::uint32_t memoIdx, Result answer);
    // A refused accept is left to the answer, which shows its own alert.
    static void acceptGuildQuest(std::uint32_t guildIdx, std::uint32_t questIdx, Result answer);
    // A refused donation shows the guild result toast; the answer gets every reply that arrived.
    static void contributeGuild(std::uint32_t guildIdx, bool advert,
                                std::function<void(const DonateReply& reply)> answer);
    static void deleteGuild(std::uint32_t guildIdx, Result answer);
    // One level more of the guild skill of `passiveKind`, paid in guild points.
    static void updateGuildSkill(std::uint32_t guildIdx, std::uint32_t passiveKind, Result answer);
    // Asks to join another guild: 0 the request is filed, 7 the player joined at once. Every
    // code is left to the answer.
    static void joinGuildMember(std::uint32_t guildIdx, Result answer);
};
