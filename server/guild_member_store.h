#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player_store.h"

// What a guild's members change in the player store: the notice, the join type, grades, the
// master, leaving and expelling, the dissolution, the memo board and the members' statistics.
// Every text goes in as a bound parameter.
struct GuildMemberStore {
    struct Memo {
        std::int64_t index = 0;
        std::uint32_t writer = 0;
        std::string writerName;
        std::int64_t writerGrade = 0;
        std::string text;
        std::string written;
    };
    // The eight statistics of a member; the local server counts donations only.
    struct Stats {
        std::int64_t contribution = 0;
        std::int64_t donate = 0;
        std::int64_t attend = 0;
        std::int64_t invest = 0;
        std::int64_t weekContribution = 0;
        std::int64_t weekDonate = 0;
        std::int64_t weekAttend = 0;
        std::int64_t weekInvest = 0;
    };

    static std::string notice(PlayerStore& players, std::uint32_t guild);
    static bool setNotice(PlayerStore& players, std::uint32_t guild, const std::string& text);
    static std::int64_t joinType(PlayerStore& players, std::uint32_t guild);
    static bool setJoinType(PlayerStore& players, std::uint32_t guild, std::int64_t joinType);

    // The member's grade in that guild; empty when the user is not listed there (applicants are).
    static std::optional<std::int64_t> gradeIn(PlayerStore& players, std::uint32_t guild, std::uint32_t user);
    static bool setGrade(PlayerStore& players, std::uint32_t user, std::int64_t grade);
    // The old master becomes grade 2 and the new one the master, in one transaction.
    static bool handOver(PlayerStore& players, std::uint32_t master, std::uint32_t heir);
    static bool remove(PlayerStore& players, std::uint32_t user);
    // Drops the guild with its members, quests, notice, details and memos.
    static bool dissolve(PlayerStore& players, std::uint32_t guild);

    // Oldest first.
    static std::vector<Memo> memos(PlayerStore& players, std::uint32_t guild);
    static bool addMemo(PlayerStore& players, std::uint32_t guild, std::uint32_t writer, const std::string& text,
                        const std::string& written);
    static std::optional<Memo> memo(PlayerStore& players, std::uint32_t guild, std::int64_t index);
    static bool setMemoText(PlayerStore& players, std::int64_t index, const std::string& text);
    static bool deleteMemo(PlayerStore& players, std::int64_t index);

    static Stats stats(PlayerStore& players, std::uint32_t user);
    static bool addDonation(PlayerStore& players, std::uint32_t user);
    static bool addInvestment(PlayerStore& players, std::uint32_t user, std::int64_t points);
};
