/*
 * Writes the starting guilds with their arena standings, and puts a named player into one of them.
 * Seeding goes straight to the store, while joining is a step run ahead of the guild read; both
 * skip rows without a usable guild index.
 */
#include "start_guilds.h"

#include <cstdint>
#include <string>

#include "counter_store.h"
#include "guild_arena_standing.h"
#include "guild_store.h"
#include "start_gift_route.h"

namespace {

constexpr const char* kJoinedKind = "start_guild_joined";

// Pairs a row's column with the counter key it is stored under; seed() walks the table, so a new
// pair needs no other change there.
struct StandingColumn {
    const char* column;
    guild_arena_standing::Value key;
};
constexpr StandingColumn kStandingColumns[] = {
    {"arena_grade", guild_arena_standing::kGrade},
    {"arena_rank", guild_arena_standing::kRank},
    {"arena_point", guild_arena_standing::kPoint},
    {"stat_1", guild_arena_standing::kStat1},
    {"stat_2", guild_arena_standing::kStat2},
    {"stat_3", guild_arena_standing::kStat3},
    {"exp", guild_arena_standing::kExp},
    {"emblem_edge", guild_arena_standing::kEmblemEdge},
    {"emblem_bg", guild_arena_standing::kEmblemBg},
    {"emblem_symbol", guild_arena_standing::kEmblemSymbol},
};

// The guild index of a row, 0 for a row without a usable one.
std::uint32_t guildOf(const rapidjson::Value& row) {
    const std::int64_t guild = TableRows::integer(row, "guild");
    // The range is checked before the narrowing cast: -3 or 2147483648 gives 0, not some other
    // guild's index.
    return guild >= 1 && guild <= INT32_MAX ? static_cast<std::uint32_t>(guild) : 0;
}

}  // namespace

bool start_guilds::seed(PlayerStore& players, const TableRows& rows) {
    CounterStore counters(players);
    for (const rapidjson::Value& row : rows.rows()) {
        const std::uint32_t guild = guildOf(row);
        const std::string name = TableRows::text(row, "name");
        if (guild == 0 || name.empty()) continue;
        if (!GuildStore::found(players, guild, name)) return false;
        // A standing the guild has earned since is kept.
        for (const StandingColumn& column : kStandingColumns) {
            // Checked column by column: a guild with a stored rank but no stored "exp" keeps the
            // rank and takes "exp" from the row.
            if (counters.find(guild, guild_arena_standing::kKind, column.key)) continue;
            if (!counters.set(guild, guild_arena_standing::kKind, column.key,
                              TableRows::integer(row, column.column)))
                return false;
        }
    }
    return true;
}

Route start_guilds::memberJoin(PlayerStore& players, const TableRows& rows) {
    PlayerStore* store = &players;
    // The rows are copied into the step, which outlives this call.
    return start_gift::beforeRead(
        "v3/guild", players, kJoinedKind, [store, rows](CollectionStore&, std::uint32_t user) {
            const std::string nickname = store->nickname(user);
            // Before the character is named nothing is decided: a later read looks again.
            if (nickname.empty()) return false;
            for (const rapidjson::Value& row : rows.rows()) {
                const std::uint32_t guild = guildOf(row);
                if (guild == 0 || TableRows::text(row, "member") != nickname) continue;
                const std::int64_t grade = TableRows::integer(row, "member_grade");
                // The first row naming the player decides. The join's result is the gift's, so
                // after a refusal the next guild read tries again.
                return GuildStore::join(*store, user, guild, grade, TableRows::text(row, "name"));
            }
            // No row names this player, which also settles the matter: the counter is set, and a
            // later change of nickname does not start another search.
            return true;
        });
}
