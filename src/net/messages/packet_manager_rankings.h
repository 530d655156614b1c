#pragma once
#include <functional>

#include "net/messages/packet_manager.h"

// The season rankings the ranking popup reads: the top lists of the rank, grand and guild arenas,
// of the egg and carrot dungeons, the guild raid and the unlucky event, and the guild members'
// guild-arena standing. Each handler stores the player's own standing the reply carries, then
// hands the verified reply on; `failed` runs in its place when the read is given up or refused.
class PacketManager::Rankings {
public:
    Rankings() = delete;
    using Failed = std::function<void()>;

    // The current season's rank arena; the player's rank is stored whatever the result.
    static void readArenaTopList(ReplyCallback callback, const Failed& failed);
    static void readArenaPrevTopList(ReplyCallback callback, const Failed& failed);
    // The grand arena's current (true) or previous season; the player's rank (and last season's
    // score) are stored whatever the result.
    static void readGrandTopList(bool current, ReplyCallback callback, const Failed& failed);
    // The player's guild's guild-arena standing of the season, with the ranked guilds.
    static void readGuildArenaRankList(bool previous, ReplyCallback callback, const Failed& failed);
    // The egg (false) or carrot (true) dungeon's current or previous season.
    static void readPetTopList(bool carrot, bool previous, ReplyCallback callback, const Failed& failed);
    // The player's guild's raid ranking.
    static void readGuildRaidRanking(ReplyCallback callback, const Failed& failed);
    // The unlucky event's ranking; the player's rank and score are stored on success only.
    static void readUnluckyRanking(ReplyCallback callback, const Failed& failed);
    // The player's guild's members with their guild-arena heroes and record.
    static void readGuildMemberArenaInfoList(ReplyCallback callback, const Failed& failed);
};
