#pragma once
#include <functional>
#include <unordered_map>
#include <vector>

#include "data/characters/info_unit.h"
#include "net/messages/packet_manager.h"
#include "platform/core/ref_vector.h"

// The guild arena messages: the teams of the own guild, of the arena boss and of another guild,
// the matching with both sides' teams and formations, the formation upload, the ranking and a
// finished round. The reads hand their callers new hero records they take over.
class PacketManager::GuildArena {
public:
    GuildArena() = delete;

    // Team number to slot to hero; teams 1 to 3 are always there, a slot whose hero was not found
    // holds null. Each hero carries the one reference its receiver owns.
    using TeamsMap = std::unordered_map<int, std::unordered_map<int, InfoUnit*>>;
    using TeamsCallback = std::function<void(const char* reply, TeamsMap teams)>;
    using MyInfoCallback =
        std::function<void(const char* reply, TeamsMap teams, platform::RefVector<InfoUnit> units)>;
    using MatchingCallback = std::function<void(const char* reply, TeamsMap own, TeamsMap opponent)>;

    // Without a callback the built heroes are released at once.
    static void readGuildArenaMyInfo(MyInfoCallback callback);
    // `failed` runs in place of the callback when the read is given up or refused.
    static void readGuildArenaBossInfo(TeamsCallback callback, const std::function<void()>& failed = {});
    // `failed` runs in place of the callback when the read is given up or refused.
    static void readGuildArenaOtherInfo(int first, int second, TeamsCallback callback,
                                        const std::function<void()>& failed = {});
    // Any failure hides the loading popup and calls no callback; the known ones show their alert.
    static void readGuildArenaMatchingInfo(MatchingCallback callback);
    // `failed` runs for a dropped or unverifiable reply.
    static void readGuildArenaRank(ReplyCallback callback, const std::function<void()>& failed = {});
    // Sends the own formations of teams 1 to 3; calls back only on success. `failed` runs instead
    // when the request is given up, its reply is refused or its result is not 0, so that the
    // caller can lift its overlay and let go of what it holds for the reply.
    static void updateGuildArenaLocation(ReplyCallback callback, std::function<void()> failed = {});
    // The own teams' saves; the callback gets the reply's result (0 saved); a reply that fails
    // verification or a dropped request calls `failed` instead.
    using ResultCallback = std::function<void(int result)>;
    // One team entry: team 1 to 3, slot, the hero's owner and roster id (both 0 for an empty slot).
    struct SlotEntry {
        int team = 0;
        int slot = 0;
        int owner = 0;
        unsigned int rosterId = 0;
    };
    static void updateGuildArenaSlotList(const std::vector<SlotEntry>& entries, ResultCallback callback,
                                         std::function<void()> failed = {});
    // One of the two guild-arena heroes (slot 0 or 1) becomes the own hero of that character id.
    static void updateGuildArenaSlot(int characterId, int slot, ResultCallback callback,
                                     std::function<void()> failed = {});

    // The buff of the coming round; `failed` runs when the reply is refused, fails verification
    // or is dropped.
    static void finishRoundGuildArena(int guildIdx, int opponent, int round, ReplyCallback callback,
                                      const std::function<void()>& failed = {});

    // Drops the receiver's reference on every hero of the map.
    static void releaseTeams(const TeamsMap& teams);
};
