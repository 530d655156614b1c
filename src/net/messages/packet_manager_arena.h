#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/records/info_equip.h"
#include "net/messages/packet_manager.h"
#include "platform/core/ref_vector.h"

// The arena messages: the classic and grand arena reads, last season's results, the formation
// board of each arena kind, and the new arena's season, rankings, opponents and matches. Arena
// kinds: 0 classic, 1 grand, 3 new; 2, the guild arena, has messages of its own.
class PacketManager::Arena {
public:
    Arena() = delete;

    // The formation board's cells are numbered 1 to this.
    static constexpr int kBoardCells = 49;

    // `failed` runs when a read is refused or given up.
    static void readArena(ReplyCallback callback, const std::function<void()>& failed = {});
    // `failed` runs for a dropped or unverifiable reply.
    static void readRankContent(ReplyCallback callback, const std::function<void()>& failed = {});
    static void readArenaGrand(ReplyCallback callback, const std::function<void()>& failed = {});
    // Entries outside positions 1 to 49 or with a negative deck slot are skipped with a log line.
    // A lost or refused reply calls back with null.
    static void readArenaLocation(int arenaType, ReplyCallback callback);
    // `failed` runs when the save is given up or its reply does not verify.
    static void updateArenaLocation(int arenaType, ReplyCallback callback, const std::function<void()>& failed = {});
    // `failed` runs when the read is refused or dropped.
    static void readNewArenaInfo(ReplyCallback callback, std::function<void()> failed = {});
    static void readNewArenaRecord(ReplyCallback callback);
    static void readNewArenaPrevSeaonRanking(ReplyCallback callback);
    // The season's ranking (field 4, in display order); the player's rank, grade and points are
    // stored first. `failed` runs when the read is refused or dropped.
    static void readNewArenaCurrentSeaonRanking(ReplyCallback callback, std::function<void()> failed = {});
    // Every verified reply reaches the callback, whatever its result; `failed` as above.
    static void refreshNewArenaMatchingUsers(ReplyCallback callback, std::function<void()> failed = {});
    // `failed` runs in place of the callback when the read is given up or refused.
    static void readNewArenaPrevSeaonRanking(ReplyCallback callback, const std::function<void()>& failed);
    // Calls back on success only; an unset result (0) shows the code toast, any other refusal nothing.
    static void startArenaNew(int opponent, ReplyCallback callback);
    // Every verified reply reaches the callback, whatever its result: the arena scene reads the codes.
    static void finishArenaNew(int result, int opponent, ReplyCallback callback);
    // The end of a ranked (kind 0) or grand (any other kind) match; every verified reply reaches the
    // callback.
    static void finishArena(int arenaType, int finishType, int opponent, ReplyCallback callback);
    static void finishArenaGuild(int guild, int opponent, int roundsWon, int roundsLost, int finishType,
                                 ReplyCallback callback);

    // --- The players ranked around the player (packet_manager_arena_ranking.cpp) ---

    // One ranked player as the rank and grand arenas' lists carry them; the grade counts from 0.
    struct RankingEntry {
        int userIdx = 0;
        std::string nickname;
        int point = 0;
        int rank = 0;
        int portrait = 0;
        int value5 = 0;
        int value6 = 0;
        int value7 = 0;
        std::string guildName;
        int emblem0 = 0;
        int emblem1 = 0;
        int emblem2 = 0;
        int grade = 0;
    };
    struct RankingAround {
        int result = 0;
        std::vector<RankingEntry> entries;
    };
    using RankingCallback = std::function<void(const RankingAround& reply)>;
    // The current season's players around the player in the rank (kind 0) or the grand arena (any
    // other kind). Every verified reply reaches the callback; a read grand list stores the player's
    // grand rank first. `failed` runs when the read is refused or given up.
    static void readRankingAround(int arenaType, RankingCallback callback, const std::function<void()>& failed);

    // --- The new arena's matching (packet_manager_arena_matching.cpp) ---

    // The matched opponent. On a refusal (50 or 51) nothing else is filled. On success the team
    // holds the heroes in the reverse order of the reply, each on its formation cell, and the
    // opponent's guild passives, job passives and new-arena formation were written to the player
    // state; with no hero in the reply the lists stay empty and the state is left as it was.
    struct NewArenaOpponent {
        int result = 0;
        // The ranked and grand matching only: the opponent's user index; false when the reply
        // carried no opponent table.
        int userIdx = 0;
        bool hasInfo = true;
        std::string nickname;
        int grade = 0;
        int value2 = 0;
        int value3 = 0;
        int value5 = 0;
        int value6 = 0;
        int value7 = 0;
        platform::RefVector<InfoUnit> team;
        platform::RefVector<InfoEquip> equipment;
        platform::RefVector<InfoPet> pets;
        platform::RefVector<InfoMonster> zuvuvors;
        platform::RefVector<InfoUnit> supporters;
    };
    using MatchingCallback = std::function<void(NewArenaOpponent& opponent)>;
    // Who reads a matching reply: the screen that opens the first match, or the arena scene
    // fetching the next one; each reads the same reply by its own rules.
    enum class MatchingRules { Hub, NextMatch };
    // A named player's match (idx 0) or the chosen opponent's (empty nickname). `failed` runs in
    // place of the callback when the request is given up or its reply refused.
    // From the hub a costume's level goes to every team hero of that hero index and to the first
    // supporter of its resource number, and a reply without a hero writes nothing to the player
    // state; in the next match it goes to every hero and supporter of its resource number.
    static void getArenaNewMatchingUserInfo(const std::string& nickname, std::uint32_t idx, MatchingCallback callback,
                                            const std::function<void()>& failed,
                                            MatchingRules rules = MatchingRules::Hub);

    // --- The ranked and grand arenas' next opponent (packet_manager_arena_next_match.cpp) ---

    // An opponent of the ranked (kind 0) or grand (any other kind) arena: any for an empty nickname,
    // else that player for a training match. A result of 4, 50 or 51 fills nothing else. Otherwise
    // the team holds the heroes in the reverse order of the reply, each hero the board names with
    // its slot and the others given the free slots 1 to 5 on the board's cells without a hero; the
    // formation, guild passives and job passives are written to the player state. Board entries
    // off the board or outside the team's slots (1 to 5 ranked, 1 to 10 grand) are left out.
    // `failed` runs when the request is given up or refused.
    //
    // The hub and the arena scene's next match read the same reply by two rules:
    // - a board entry naming a hero takes its slot from the free ones: from the hub only when the
    //   team fields such a hero, in the next match whatever the team holds;
    // - a costume's level goes to the heroes of its hero: by hero index from the hub, by the hero
    //   table's resource number in the next match;
    // - from the hub, a reply without a hero the tables know writes nothing to the player state.
    static void getMatchingUser(int arenaType, const std::string& nickname, MatchingCallback callback,
                                const std::function<void()>& failed, MatchingRules rules = MatchingRules::NextMatch);
};
