/*
 * Keeps a player's tiles, position, closed dungeons, timers and tutorial state in SQL tables
 * reached through the shared PlayerStore. A method hands a lambda to players_.run, which lets in
 * one caller at a time; the lambda prepares its statement, checks ready() before binding, and
 * passes rows out through a captured local. A read that fails therefore looks like missing data:
 * an empty list, no value or the default. The work of a write yields false when a statement could
 * not be prepared or did not run to its end.
 */
#include "progress_store.h"

#include "sql_statement.h"

namespace {

using Tile = ProgressStore::Tile;
using Timer = ProgressStore::Timer;

// tileOf reads these columns by position, so a change of their order has to be made in both
// places.
constexpr const char* kTileColumns = "SELECT x, y, state, lap_time, tier_1, tier_2, tier_3 FROM tiles";
// The order is the contract with timerOf, which fills Timer from columns 0 to 3.
constexpr const char* kTimerColumns = "SELECT type, use_count, cool_time, total_time FROM timers";
// Inserts the tile with its defaults when the player has not reached it yet.
constexpr const char* kReachTile =
    "INSERT INTO tiles (user_index, x, y) VALUES (?1, ?2, ?3) ON CONFLICT DO NOTHING";

// SQLite integers have 64 bits; the values read through here were stored from 32-bit ones, so the
// cast loses nothing.
std::int32_t column32(Statement& query, int column) {
    return static_cast<std::int32_t>(query.integer(column));
}

// The query must stand on a row of kTileColumns. Result columns count from 0, unlike bound
// parameters, so tiers 1 to 3 are columns 4 to 6, and a value other than 0 means received.
Tile tileOf(Statement& query) {
    Tile tile{column32(query, 0), column32(query, 1), column32(query, 2), column32(query, 3), {}};
    for (int tier = 0; tier < 3; ++tier) tile.tiers[tier] = query.integer(4 + tier) != 0;
    return tile;
}

Timer timerOf(Statement& query) {
    return {column32(query, 0), column32(query, 1), column32(query, 2), column32(query, 3)};
}

// True means the statement ran to its end, not that a row changed: an insert that met a conflict
// and an update that matched nothing are done as well.
bool stepDone(Statement& statement) { return statement.step() == SQLITE_DONE; }

// Reaches the tile, then runs `sql` with the user, x and y bound as 1 to 3 and `value` as 4.
bool updateTile(sqlite3* db, const char* sql, std::uint32_t user, std::int32_t x, std::int32_t y,
                std::int64_t value) {
    // Both statements are prepared before either runs, so a failure to prepare the second leaves
    // no new tile row behind.
    Statement reach(db, kReachTile);
    Statement update(db, sql);
    if (!reach.ready() || !update.ready()) return false;
    for (Statement* statement : {&reach, &update}) {
        statement->bind(1, static_cast<std::int64_t>(user));
        statement->bind(2, static_cast<std::int64_t>(x));
        statement->bind(3, static_cast<std::int64_t>(y));
    }
    update.bind(4, value);
    // The insert has to run first. On a tile not reached yet the update alone would match no row,
    // and its value would be lost without an error.
    return stepDone(reach) && stepDone(update);
}

}  // namespace

std::vector<Tile> ProgressStore::tiles(std::uint32_t user) {
    std::vector<Tile> found;
    players_.run([&](sqlite3* db) {
        Statement query(db, (std::string(kTileColumns) + " WHERE user_index = ?1 ORDER BY x, y").c_str());
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        while (query.step() == SQLITE_ROW) found.push_back(tileOf(query));
        return true;
    });
    return found;
}

std::optional<Tile> ProgressStore::tile(std::uint32_t user, std::int32_t x, std::int32_t y) {
    std::optional<Tile> found;
    players_.run([&](sqlite3* db) {
        Statement query(db,
                        (std::string(kTileColumns) + " WHERE user_index = ?1 AND x = ?2 AND y = ?3").c_str());
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        query.bind(2, static_cast<std::int64_t>(x));
        query.bind(3, static_cast<std::int64_t>(y));
        // No value means the tile was not reached or the query failed; the caller can't tell
        // which.
        if (query.step() == SQLITE_ROW) found = tileOf(query);
        return true;
    });
    return found;
}

// The state only ever rises. With 2 stored, a report of 1 leaves 2; with 1 stored, a report of 2
// raises it.
bool ProgressStore::enterTile(std::uint32_t user, std::int32_t x, std::int32_t y, std::int32_t state) {
    return players_.run([&](sqlite3* db) {
        return updateTile(
            db, "UPDATE tiles SET state = MAX(state, ?4) WHERE user_index = ?1 AND x = ?2 AND y = ?3", user,
            x, y, state);
    });
}

// A stored lap_time of 0 stands for no lap yet. Starting there, 5000 is stored, 6000 is ignored
// and 4200 replaces it. Laps of 0 or less are ignored, though the tile row is still made. True is
// also the answer when the lap was no better.
bool ProgressStore::recordLap(std::uint32_t user, std::int32_t x, std::int32_t y, std::int32_t lapTime) {
    return players_.run([&](sqlite3* db) {
        return updateTile(db,
                          "UPDATE tiles SET lap_time = ?4 WHERE user_index = ?1 AND x = ?2 AND y = ?3"
                          " AND ?4 > 0 AND (lap_time = 0 OR ?4 < lap_time)",
                          user, x, y, lapTime);
    });
}

// A column name can't be bound as a parameter, so each tier has its own fixed statement. Whether
// the lap earned the tier is not checked here; the caller must have done so. Marking twice is
// harmless, as 1 is simply written again.
bool ProgressStore::markTier(std::uint32_t user, std::int32_t x, std::int32_t y, int tier) {
    static constexpr const char* kTierUpdates[] = {
        "UPDATE tiles SET tier_1 = ?4 WHERE user_index = ?1 AND x = ?2 AND y = ?3",
        "UPDATE tiles SET tier_2 = ?4 WHERE user_index = ?1 AND x = ?2 AND y = ?3",
        "UPDATE tiles SET tier_3 = ?4 WHERE user_index = ?1 AND x = ?2 AND y = ?3",
    };
    // Guards the array index below, which is tier - 1.
    if (tier < 1 || tier > 3) return false;
    return players_.run([&](sqlite3* db) { return updateTile(db, kTierUpdates[tier - 1], user, x, y, 1); });
}

// There is one positions row per player. When it exists, only the place is replaced and the hunt
// columns keep their values.
bool ProgressStore::savePosition(std::uint32_t user, std::int32_t dungeon, std::int32_t x, std::int32_t y) {
    return players_.run([&](sqlite3* db) {
        Statement upsert(db,
                         "INSERT INTO positions (user_index, dungeon, x, y) VALUES (?1, ?2, ?3, ?4)"
                         " ON CONFLICT(user_index) DO UPDATE SET dungeon = ?2, x = ?3, y = ?4");
        if (!upsert.ready()) return false;
        upsert.bind(1, static_cast<std::int64_t>(user));
        upsert.bind(2, static_cast<std::int64_t>(dungeon));
        upsert.bind(3, static_cast<std::int64_t>(x));
        upsert.bind(4, static_cast<std::int64_t>(y));
        return stepDone(upsert);
    });
}

// Counterpart of savePosition on the same row: an existing place is kept. For a player without a
// row, one is made with dungeon, x and y at 0.
bool ProgressStore::saveOfflineHunt(std::uint32_t user, std::int32_t x, std::int32_t y) {
    return players_.run([&](sqlite3* db) {
        Statement upsert(
            db,
            "INSERT INTO positions (user_index, dungeon, x, y, hunt_x, hunt_y) VALUES (?1, 0, 0, 0, ?2, ?3)"
            " ON CONFLICT(user_index) DO UPDATE SET hunt_x = ?2, hunt_y = ?3");
        if (!upsert.ready()) return false;
        upsert.bind(1, static_cast<std::int64_t>(user));
        upsert.bind(2, static_cast<std::int64_t>(x));
        upsert.bind(3, static_cast<std::int64_t>(y));
        return stepDone(upsert);
    });
}

// Gives 0, 0 when the player has no positions row or the query can't be prepared.
std::pair<std::int32_t, std::int32_t> ProgressStore::offlineHunt(std::uint32_t user) {
    std::pair<std::int32_t, std::int32_t> hunt{0, 0};
    players_.run([&](sqlite3* db) {
        Statement select(db, "SELECT hunt_x, hunt_y FROM positions WHERE user_index = ?");
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        if (select.step() == SQLITE_ROW)
            hunt = {static_cast<std::int32_t>(select.integer(0)), static_cast<std::int32_t>(select.integer(1))};
        return true;
    });
    return hunt;
}

// Closing a dungeon twice counts as success and keeps the one row.
bool ProgressStore::closeDungeon(std::uint32_t user, std::int32_t dungeon) {
    return players_.run([&](sqlite3* db) {
        Statement insert(db,
                         "INSERT INTO closed_dungeons (user_index, dungeon) VALUES (?1, ?2) ON CONFLICT DO NOTHING");
        if (!insert.ready()) return false;
        insert.bind(1, static_cast<std::int64_t>(user));
        insert.bind(2, static_cast<std::int64_t>(dungeon));
        return stepDone(insert);
    });
}

bool ProgressStore::isDungeonClosed(std::uint32_t user, std::int32_t dungeon) {
    bool closed = false;
    players_.run([&](sqlite3* db) {
        Statement query(db, "SELECT 1 FROM closed_dungeons WHERE user_index = ?1 AND dungeon = ?2");
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        query.bind(2, static_cast<std::int64_t>(dungeon));
        // The row's existence is the whole answer, so the query selects a constant.
        closed = query.step() == SQLITE_ROW;
        return true;
    });
    return closed;
}

// Returns the values as last stored; no time elapsed since then is taken off.
std::vector<Timer> ProgressStore::timers(std::uint32_t user) {
    std::vector<Timer> found;
    players_.run([&](sqlite3* db) {
        Statement query(db, (std::string(kTimerColumns) + " WHERE user_index = ?1 ORDER BY type").c_str());
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        while (query.step() == SQLITE_ROW) found.push_back(timerOf(query));
        return true;
    });
    return found;
}

std::optional<Timer> ProgressStore::timer(std::uint32_t user, std::int32_t type) {
    std::optional<Timer> found;
    players_.run([&](sqlite3* db) {
        Statement query(db, (std::string(kTimerColumns) + " WHERE user_index = ?1 AND type = ?2").c_str());
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        query.bind(2, static_cast<std::int64_t>(type));
        if (query.step() == SQLITE_ROW) found = timerOf(query);
        return true;
    });
    return found;
}

// Replaces the row for this user and type as a whole. The use count is set, not added to, so a
// caller passes the new total.
bool ProgressStore::setTimer(std::uint32_t user, const Timer& timer) {
    return players_.run([&](sqlite3* db) {
        Statement upsert(db,
                         "INSERT INTO timers (user_index, type, use_count, cool_time, total_time)"
                         " VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT(user_index, type)"
                         " DO UPDATE SET use_count = ?3, cool_time = ?4, total_time = ?5");
        if (!upsert.ready()) return false;
        upsert.bind(1, static_cast<std::int64_t>(user));
        upsert.bind(2, static_cast<std::int64_t>(timer.type));
        upsert.bind(3, static_cast<std::int64_t>(timer.useCount));
        upsert.bind(4, static_cast<std::int64_t>(timer.coolTime));
        upsert.bind(5, static_cast<std::int64_t>(timer.totalTime));
        return stepDone(upsert);
    });
}

std::string ProgressStore::tutorials(std::uint32_t user) {
    // Stays as the answer for a player who has no row yet, so callers always get a list text.
    std::string list = "[]";
    players_.run([&](sqlite3* db) {
        Statement query(db, "SELECT list FROM tutorials WHERE user_index = ?1");
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        if (query.step() == SQLITE_ROW) list = query.text(0);
        return true;
    });
    return list;
}

// Only updates: the player's resource record must exist already. Without it nothing is stored, yet
// the result is still true, because an update that matches no row also runs to its end.
bool ProgressStore::setTutorialProgress(std::uint32_t user, std::uint32_t progress) {
    return players_.run([&](sqlite3* db) {
        Statement update(db, "UPDATE player_resources SET tutorial_step = ?2 WHERE user_index = ?1");
        if (!update.ready()) return false;
        update.bind(1, static_cast<std::int64_t>(user));
        update.bind(2, static_cast<std::int64_t>(progress));
        return stepDone(update);
    });
}

// Replaces the whole list rather than adding to it, and stores the text as given; its length is
// limited by the calling route.
bool ProgressStore::setTutorials(std::uint32_t user, std::string_view list) {
    return players_.run([&](sqlite3* db) {
        Statement upsert(db,
                         "INSERT INTO tutorials (user_index, list) VALUES (?1, ?2)"
                         " ON CONFLICT(user_index) DO UPDATE SET list = ?2");
        if (!upsert.ready()) return false;
        upsert.bind(1, static_cast<std::int64_t>(user));
        upsert.bind(2, list);
        return stepDone(upsert);
    });
}
