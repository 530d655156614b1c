/*
 * Keeps a guild's points, emblem and name, and its members' daily attendance and investment.
 * Emblem and name are columns of SQL tables, while the points and daily values are counters found
 * by user, kind and key. A daily value is valid only if the day stored for it equals the day of
 * the time the caller passes in, so a new day starts afresh without any clean-up.
 */
#include "guild_entry_store.h"

#include <algorithm>

#include "counter_store.h"
#include "guild_store.h"
#include "log_out_routes.h"
#include "server_clock.h"
#include "sql_statement.h"

namespace {

// The guild's own values are kept under user 0, which names no player, by guild index.
constexpr std::uint32_t kGuildValues = 0;
constexpr const char* kGuildPoints = "guild_points";
// The day (counted from 1970, plus one) of the member's last attendance and investment.
constexpr const char* kAttendDay = "guild_attend_day";
constexpr const char* kInvestDay = "guild_invest_day";
// Means something only together with kInvestDay: once that day has passed, the number left here is
// ignored.
constexpr const char* kInvestPoints = "guild_invest_points";
constexpr std::int64_t kStoreMasterGrade = 0;
constexpr std::int64_t kStoreMemberMax = 30;

std::int64_t entryKey(std::uint32_t value) { return static_cast<std::int64_t>(value); }

// The one added keeps 0 from standing for a day: the first day of 1970 is stored as 1.
std::int64_t entryDay(std::int64_t now) { return server_clock::dayOf(now) + 1; }

}  // namespace

std::int64_t GuildEntryStore::points(PlayerStore& players, std::uint32_t guild) {
    return CounterStore(players).value(kGuildValues, kGuildPoints, entryKey(guild), 0);
}

// The total never goes below 0: adding -50 to 30 points stores 0.
bool GuildEntryStore::addPoints(PlayerStore& players, std::uint32_t guild, std::int64_t amount) {
    CounterStore counters(players);
    return counters.set(kGuildValues, kGuildPoints, entryKey(guild),
                        std::max<std::int64_t>(0, points(players, guild) + amount));
}

bool GuildEntryStore::chargePoints(PlayerStore& players, std::uint32_t guild, std::int64_t price) {
    const std::int64_t held = points(players, guild);
    // A negative price is refused because subtracting it would add points. A price equal to the
    // points held is accepted and leaves 0.
    if (price < 0 || held < price) return false;
    return CounterStore(players).set(kGuildValues, kGuildPoints, entryKey(guild), held - price);
}

// A guild without a details row, or a statement that cannot run, gives three zeros.
std::array<std::int64_t, 3> GuildEntryStore::emblem(PlayerStore& players, std::uint32_t guild) {
    std::array<std::int64_t, 3> found{};
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT logo_edge, logo_background, logo_symbol FROM guild_details WHERE guild_index = ?");
        if (!select.ready()) return false;
        select.bind(1, entryKey(guild));
        if (select.step() == SQLITE_ROW)
            for (int layer = 0; layer < 3; ++layer) found[static_cast<std::size_t>(layer)] = select.integer(layer);
        return true;
    });
    return found;
}

bool GuildEntryStore::setEmblem(PlayerStore& players, std::uint32_t guild, const std::array<std::int64_t, 3>& emblem) {
    return players.run([&](sqlite3* db) {
        // The member limit is written only when the row is first created; on a conflict just the
        // three emblem columns change, so an existing guild keeps its own limit.
        Statement upsert(db,
                         "INSERT INTO guild_details (guild_index, logo_edge, logo_background, logo_symbol, member_max)"
                         " VALUES (?, ?, ?, ?, ?) ON CONFLICT (guild_index) DO UPDATE SET"
                         " logo_edge = excluded.logo_edge, logo_background = excluded.logo_background,"
                         " logo_symbol = excluded.logo_symbol");
        if (!upsert.ready()) return false;
        upsert.bind(1, entryKey(guild));
        for (int layer = 0; layer < 3; ++layer) upsert.bind(2 + layer, emblem[static_cast<std::size_t>(layer)]);
        upsert.bind(5, kStoreMemberMax);
        return upsert.step() == SQLITE_DONE;
    });
}

bool GuildEntryStore::rename(PlayerStore& players, std::uint32_t guild, const std::string& name) {
    return players.run([&](sqlite3* db) {
        Statement update(db, "UPDATE guilds SET name = ? WHERE guild_index = ?");
        if (!update.ready()) return false;
        update.bind(1, name);
        update.bind(2, entryKey(guild));
        // An update that matches no row also ends in SQLITE_DONE, so the change count is what
        // tells an unknown guild from a renamed one.
        return update.step() == SQLITE_DONE && sqlite3_changes(db) == 1;
    });
}

std::int32_t GuildEntryStore::attendWait(PlayerStore& players, std::uint32_t user, std::int64_t now) {
    if (CounterStore(players).value(user, kAttendDay, 0) != entryDay(now)) return 0;
    // Since 0 means attendance is open, a day already marked has to answer at least 1.
    return static_cast<std::int32_t>(std::max<std::int64_t>(1, server_clock::secondsToNextDay(now)));
}

bool GuildEntryStore::markAttended(PlayerStore& players, std::uint32_t user, std::int64_t now) {
    return CounterStore(players).set(user, kAttendDay, 0, entryDay(now));
}

std::int64_t GuildEntryStore::investedToday(PlayerStore& players, std::uint32_t user, std::int64_t now) {
    CounterStore counters(players);
    if (counters.value(user, kInvestDay, 0) != entryDay(now)) return 0;
    return counters.value(user, kInvestPoints, 0);
}

bool GuildEntryStore::addInvested(PlayerStore& players, std::uint32_t user, std::int64_t now, std::int64_t points) {
    // The total is read before the day is stamped; stamped first, yesterday's points would pass
    // for today's. After 40 points yesterday, investing 10 stores 10, and 5 more the same day
    // stores 15.
    const std::int64_t today = investedToday(players, user, now) + points;
    CounterStore counters(players);
    return counters.set(user, kInvestDay, 0, entryDay(now)) && counters.set(user, kInvestPoints, 0, today);
}

std::int32_t GuildEntryStore::masterTime(PlayerStore& players, std::uint32_t guild, std::int64_t now) {
    CounterStore counters(players);
    for (const GuildStore::Member& member : GuildStore::members(players, guild)) {
        if (member.grade != kStoreMasterGrade) continue;
        const std::int64_t seen = counters.value(member.user, LogOutRoutes::kLogOutTime, 0, 0);
        // No recorded log-out counts as no absence. A log-out later than now also gives 0, and a
        // very long absence is capped to fit the 32-bit result.
        return seen == 0 ? 0 : static_cast<std::int32_t>(std::clamp<std::int64_t>(now - seen, 0, INT32_MAX));
    }
    return 0;
}
