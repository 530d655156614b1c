/*
 * Reads and writes one player's free and paid counts for one content, each call through
 * PlayerStore::run. storeCounts writes whole values, not increments, so a caller loads the row,
 * changes it and hands back both numbers.
 */
#include "dungeon_count_store.h"

#include "sql_statement.h"

namespace dungeon_counts {

DungeonCountRow storedCounts(PlayerStore& players, std::uint32_t user, std::int64_t content) {
    // Zeros also come back when the statement is not ready: the result of run is dropped here.
    DungeonCountRow counts;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT free_used, paid_made FROM dungeon_counts WHERE user_index = ? AND content = ?");
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        select.bind(2, content);
        if (select.step() == SQLITE_ROW)
            counts = {static_cast<std::int32_t>(select.integer(0)), static_cast<std::int32_t>(select.integer(1))};
        return true;
    });
    return counts;
}

bool storeCounts(PlayerStore& players, std::uint32_t user, std::int64_t content, const DungeonCountRow& counts) {
    return players.run([&](sqlite3* db) {
        // SQLite takes this conflict target only if the table has a unique key on exactly
        // (user_index, content).
        Statement upsert(db, "INSERT INTO dungeon_counts VALUES (?, ?, ?, ?) ON CONFLICT (user_index, content)"
                             " DO UPDATE SET free_used = excluded.free_used, paid_made = excluded.paid_made");
        if (!upsert.ready()) return false;
        upsert.bind(1, static_cast<std::int64_t>(user));
        upsert.bind(2, content);
        upsert.bind(3, static_cast<std::int64_t>(counts.freeUsed));
        upsert.bind(4, static_cast<std::int64_t>(counts.paidMade));
        return upsert.step() == SQLITE_DONE;
    });
}

}  // namespace dungeon_counts
