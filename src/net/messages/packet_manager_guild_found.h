#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "guild_found_generated.h"
#include "net/messages/packet_manager.h"

// What a player without a guild sends from the guild window: the founding of a guild, the
// recommended and the searched guild lists, and the withdrawal of a pending application. Each
// raises the loading cover and lowers it on every outcome. A refused founding or withdrawal shows
// the guild result toast of its code; the answer then gets null, as for a request given up.
class PacketManager::GuildFound {
public:
    using CreateReply = GameWeb::Document::Protocol::Definition::proto_createGuildReply;
    using ListReply = GameWeb::Document::Protocol::Definition::proto_readGuildListReply;
    using CancelReply = GameWeb::Document::Protocol::Definition::proto_cancelGuildMemberReply;
    template <class Reply>
    using Answer = std::function<void(const Reply* succeeded)>;

    GuildFound() = delete;

    // A founding makes the player the master (grade 0) of the new guild and sets the gold to the
    // reply's; a reply that leaves the gold out sets it to 0.
    static void createGuild(const std::string& name, std::uint32_t edge, std::uint32_t background,
                            std::uint32_t symbol, Answer<CreateReply> answer);
    static void recommendGuild(Answer<ListReply> answer);
    static void searchGuild(const std::string& name, Answer<ListReply> answer);
    // The player's pending applications, one guild a row.
    static void readGuildApply(Answer<ListReply> answer);
    static void cancelGuildMember(std::uint32_t guildIdx, Answer<CancelReply> answer);
};
