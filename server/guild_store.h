#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "player_store.h"

// The guilds in the player store: who belongs to which guild, the guilds' names and quests, the
// running guild raids with their bosses' health, the day's raid entries, the guild-arena boards,
// the guilds' three guild-arena teams and each member's two guild-arena heroes.
struct GuildStore {
    struct Membership {
        std::uint32_t guild = 0;  // 0: no guild
        std::int64_t grade = 0;
        std::int64_t joinTime = 0;
        std::int64_t questsToday = 0;
        std::int64_t raidEntries = 0;
    };
    struct Member {
        std::uint32_t user = 0;
        std::string nickname;
        std::int64_t grade = 0;
    };
    struct Quest {
        std::int64_t index = 0;
        std::int64_t count = 0;
        bool completed = false;
    };
    struct Board {
        std::uint32_t team = 0;
        std::uint32_t cell = 0;
        std::uint32_t slot = 0;
    };

    static Membership membership(PlayerStore& players, std::uint32_t user);
    // Puts the player in the guild at that grade, making the guild with the name when it is new.
    static bool join(PlayerStore& players, std::uint32_t user, std::uint32_t guild, std::int64_t grade,
                     const std::string& name);
    // Keeps a guild of that name, unless the store holds the guild already.
    static bool found(PlayerStore& players, std::uint32_t guild, const std::string& name);
    static void saveMembership(PlayerStore& players, std::uint32_t user, const Membership& membership);
    // Empty for a guild the store does not know.
    static std::string name(PlayerStore& players, std::uint32_t guild);
    // Every guild the server holds, by index.
    static std::vector<std::pair<std::uint32_t, std::string>> all(PlayerStore& players);
    static std::vector<Member> members(PlayerStore& players, std::uint32_t guild);

    static std::vector<Quest> quests(PlayerStore& players, std::uint32_t guild);
    static bool addQuest(PlayerStore& players, std::uint32_t guild, const Quest& quest);
    static void completeQuest(PlayerStore& players, std::uint32_t guild, std::int64_t quest);
    static void deleteQuest(PlayerStore& players, std::uint32_t guild, std::int64_t quest);

    // The summoned level of the guild's running raid; 0 when none runs.
    static std::int64_t raid(PlayerStore& players, std::uint32_t guild);
    static void openRaid(PlayerStore& players, std::uint32_t guild, std::int64_t level,
                         const std::vector<std::pair<std::int64_t, std::int64_t>>& tileHealth);
    static void closeRaid(PlayerStore& players, std::uint32_t guild);
    // (tile, health) of the running raid's bosses, by tile.
    static std::vector<std::pair<std::int64_t, std::int64_t>> raidBosses(PlayerStore& players,
                                                                         std::uint32_t guild);
    // Sets one boss's health; false when the running raid has no boss on that tile.
    static bool setRaidBossHealth(PlayerStore& players, std::uint32_t guild, std::int64_t tile, std::int64_t health);

    // One entry of a guild's guild-arena team: a member's hero by its owner and roster id, both 0
    // for a slot emptied.
    struct ArenaSlot {
        std::uint32_t team = 0;
        std::uint32_t slot = 0;
        std::uint32_t owner = 0;
        std::uint32_t rosterId = 0;
    };

    static std::vector<Board> boards(PlayerStore& players, std::uint32_t user);
    static void saveBoards(PlayerStore& players, std::uint32_t user, const std::vector<Board>& boards);

    // The guild's teams by team, then slot.
    static std::vector<ArenaSlot> arenaSlots(PlayerStore& players, std::uint32_t guild);
    // Replaces all of the guild's team entries.
    static bool saveArenaSlots(PlayerStore& players, std::uint32_t guild, const std::vector<ArenaSlot>& slots);
    // The member's guild-arena heroes 0 and 1 by character id, 0 where none is set.
    static std::pair<std::uint32_t, std::uint32_t> arenaHeroes(PlayerStore& players, std::uint32_t user);
    static bool setArenaHero(PlayerStore& players, std::uint32_t user, std::uint32_t slot, std::uint32_t hero);
};
