#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player_store.h"

// The founding of guilds and the lists a player without a guild browses, in the player store's
// guild tables; applicants are members of grade 7.
struct GuildFoundStore {
    static constexpr std::int64_t kApplicantGrade = 7;
    static constexpr std::int64_t kDefaultMemberMax = 30;

    struct Emblem {
        std::uint32_t edge = 0;
        std::uint32_t background = 0;
        std::uint32_t symbol = 0;
    };
    // A guild as the lists show it; `applied` when the reader has a pending application to it.
    struct Listed {
        std::uint32_t index = 0;
        std::string name;
        std::int64_t exp = 0;
        std::int64_t members = 0;
        std::int64_t memberMax = 0;
        Emblem emblem;
        std::int64_t joinType = 0;
        bool applied = false;
    };
    struct Founded {
        std::uint32_t guild = 0;
        std::uint32_t gold = 0;
    };

    static bool nameTaken(PlayerStore& players, const std::string& name);
    // Takes the price from the founder's gold, makes the guild and its founder's master row in one
    // transaction; empty, with nothing changed, when the gold is short or a write fails.
    static std::optional<Founded> found(PlayerStore& players, std::uint32_t user, const std::string& name,
                                        const Emblem& emblem, std::uint32_t price);
    // Guilds with room, by index.
    static std::vector<Listed> withRoom(PlayerStore& players, std::uint32_t reader);
    // Guilds whose name holds the text, by index; the text is matched as it is, wildcards and all.
    static std::vector<Listed> named(PlayerStore& players, std::uint32_t reader, const std::string& text);
    // Guilds the reader has a pending application to, by index.
    static std::vector<Listed> appliedBy(PlayerStore& players, std::uint32_t reader);
    // Drops the user's own pending application to the guild; false when there is none.
    static bool withdraw(PlayerStore& players, std::uint32_t user, std::uint32_t guild);
};
