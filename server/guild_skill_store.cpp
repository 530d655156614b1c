/*
 * Keeps guild skill levels as counters in CounterStore, one per guild and passive kind, and reads
 * a guild's exp from guild_details. `level` and `setLevel` share one key scheme and turn away
 * kinds outside 0 to 999,999 first, since a larger kind would run into the next guild's keys.
 */
#include "guild_skill_store.h"

#include "counter_store.h"
#include "sql_statement.h"

namespace {

// The guild's own values are kept under user 0, which names no player.
constexpr std::uint32_t kSkillGuildValues = 0;
constexpr const char* kSkillLevel = "guild_skill_level";
// Guild and kind in one key: passive kinds stay below this.
constexpr std::int64_t kKindsPerGuild = 1'000'000;

// Guild 7 and kind 42 give 7000042. Even the largest 32-bit guild index stays near 4.3e15, well
// inside 64 bits.
std::int64_t skillKey(std::uint32_t guild, std::int64_t kind) {
    return static_cast<std::int64_t>(guild) * kKindsPerGuild + kind;
}

}  // namespace

std::int64_t GuildSkillStore::level(PlayerStore& players, std::uint32_t guild, std::int64_t kind) {
    if (kind < 0 || kind >= kKindsPerGuild) return 0;
    return CounterStore(players).value(kSkillGuildValues, kSkillLevel, skillKey(guild, kind), 0);
}

bool GuildSkillStore::setLevel(PlayerStore& players, std::uint32_t guild, std::int64_t kind, std::int64_t level) {
    if (kind < 0 || kind >= kKindsPerGuild) return false;
    return CounterStore(players).set(kSkillGuildValues, kSkillLevel, skillKey(guild, kind), level);
}

std::int64_t GuildSkillStore::exp(PlayerStore& players, std::uint32_t guild) {
    // Stays 0 when the statement can't be prepared as well, so callers can't tell that from a
    // guild without details.
    std::int64_t found = 0;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT exp FROM guild_details WHERE guild_index = ?");
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(guild));
        if (select.step() == SQLITE_ROW) found = select.integer(0);
        return true;
    });
    return found;
}
