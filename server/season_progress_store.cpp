/*
 * Reads and writes a player's arena, pass and event records in SQLite, through callbacks given to
 * PlayerStore::run. Reads fill a local result inside the callback and return it afterwards, so a
 * query that could not be prepared looks the same to the caller as a player without rows. Rows
 * that hold a changing state are replaced as a whole, while rows that mark something as taken are
 * inserted once and then left alone. Nothing is cached here, so each call goes to the store.
 */
#include "season_progress_store.h"

#include "sql_statement.h"

namespace {

// Runs one statement with its bound values; true once it is done.
template <class Bind>
bool runSeasonWrite(PlayerStore& players, const char* sql, Bind bind) {
    return players.run([&](sqlite3* db) {
        Statement write(db, sql);
        // The values are bound only to a statement that was prepared. A write returns no rows, so
        // SQLITE_DONE is its one good outcome.
        if (!write.ready()) return false;
        bind(write);
        return write.step() == SQLITE_DONE;
    });
}

// Inserts the row (user, key, value) once; a row already there stays.
bool insertSeasonRow(PlayerStore& players, const char* sql, std::uint32_t user, std::int64_t key, std::int64_t value) {
    // The SQL passed in must take user, key and value in this order. With INSERT OR IGNORE a
    // duplicate also ends in SQLITE_DONE, so true does not tell a new row from one that was
    // already there.
    return runSeasonWrite(players, sql, [&](Statement& write) {
        write.bind(1, static_cast<std::int64_t>(user));
        write.bind(2, key);
        write.bind(3, value);
    });
}

// Shared by the reads that return a plain list of numbers. The query must select the integer as
// its first column and take the user, then the key; the order of the list is whatever its ORDER BY
// gives.
std::vector<std::int32_t> seasonIntegers(PlayerStore& players, const char* sql, std::uint32_t user,
                                         std::int64_t key) {
    std::vector<std::int32_t> values;
    players.run([&](sqlite3* db) {
        Statement select(db, sql);
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        select.bind(2, key);
        while (select.step() == SQLITE_ROW) values.push_back(static_cast<std::int32_t>(select.integer(0)));
        // Finding no rows is still a success and leaves the list empty.
        return true;
    });
    return values;
}

}  // namespace

std::vector<SeasonProgressStore::BoardPlace> SeasonProgressStore::board(PlayerStore& players, std::uint32_t user,
                                                                        std::int64_t kind) {
    std::vector<BoardPlace> places;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT position, slot FROM arena_boards WHERE user_index = ? AND kind = ?"
                             " ORDER BY position");
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        select.bind(2, kind);
        // Result columns count from 0, unlike the placeholders above, which count from 1.
        while (select.step() == SQLITE_ROW)
            places.push_back({static_cast<std::int32_t>(select.integer(0)), static_cast<std::int32_t>(select.integer(1))});
        return true;
    });
    return places;
}

// The old rows go first, so positions missing from the new list do not linger: saving positions 1
// and 2 over a stored 1, 2 and 3 leaves only 1 and 2. An empty list just clears the board. Boards
// of other kinds are untouched, and the first failing statement stops the work with false.
bool SeasonProgressStore::saveBoard(PlayerStore& players, std::uint32_t user, std::int64_t kind,
                                    const std::vector<BoardPlace>& places) {
    return players.run([&](sqlite3* db) {
        Statement clear(db, "DELETE FROM arena_boards WHERE user_index = ? AND kind = ?");
        if (!clear.ready()) return false;
        clear.bind(1, static_cast<std::int64_t>(user));
        clear.bind(2, kind);
        if (clear.step() != SQLITE_DONE) return false;
        for (const BoardPlace& place : places) {
            // The INSERT names no columns, so the four values must follow the column order of the
            // table itself. The same holds for the other inserts in this file.
            Statement one(db, "INSERT OR REPLACE INTO arena_boards VALUES (?, ?, ?, ?)");
            if (!one.ready()) return false;
            one.bind(1, static_cast<std::int64_t>(user));
            one.bind(2, kind);
            one.bind(3, static_cast<std::int64_t>(place.position));
            one.bind(4, static_cast<std::int64_t>(place.slot));
            if (one.step() != SQLITE_DONE) return false;
        }
        return true;
    });
}

// A pass is picked out by its kind and index together. A mission without a row is absent from the
// map rather than present with zeros, so callers have to handle a missing key.
std::map<std::int32_t, SeasonProgressStore::MissionProgress> SeasonProgressStore::missions(
    PlayerStore& players, std::uint32_t user, std::int64_t passKind, std::int64_t passIndex) {
    std::map<std::int32_t, MissionProgress> progress;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT mission_order, current_count, rewarded, pass_rewarded FROM pass_missions"
                             " WHERE user_index = ? AND pass_kind = ? AND pass_index = ?");
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        select.bind(2, passKind);
        select.bind(3, passIndex);
        while (select.step() == SQLITE_ROW)
            progress[static_cast<std::int32_t>(select.integer(0))] = {static_cast<std::int32_t>(select.integer(1)),
                                                                      select.integer(2) != 0, select.integer(3) != 0};
        return true;
    });
    return progress;
}

// Writes the mission's whole state, not a change to it. A caller that only raises the count must
// pass on the reward flags it read before: saving {6, false, false} over {5, true, false} would
// lose the mark that the reward was taken.
bool SeasonProgressStore::saveMission(PlayerStore& players, std::uint32_t user, std::int64_t passKind,
                                      std::int64_t passIndex, std::int64_t order, const MissionProgress& progress) {
    return runSeasonWrite(players, "INSERT OR REPLACE INTO pass_missions VALUES (?, ?, ?, ?, ?, ?, ?)",
                          [&](Statement& write) {
                              write.bind(1, static_cast<std::int64_t>(user));
                              write.bind(2, passKind);
                              write.bind(3, passIndex);
                              write.bind(4, order);
                              write.bind(5, static_cast<std::int64_t>(progress.current));
                              // The flags are stored as 1 or 0, and missions reads any value other
                              // than 0 as true.
                              write.bind(6, static_cast<std::int64_t>(progress.rewarded ? 1 : 0));
                              write.bind(7, static_cast<std::int64_t>(progress.passRewarded ? 1 : 0));
                          });
}

std::vector<std::int32_t> SeasonProgressStore::chapterOrders(PlayerStore& players, std::uint32_t user,
                                                             std::int64_t passKind) {
    // Sorting by rowid gives the orders as they were added, for example 3, 1, 2, and not by size.
    // The query needs a table that has a rowid.
    return seasonIntegers(players,
                          "SELECT mission_order FROM chapter_pass_rewards WHERE user_index = ? AND pass_kind = ?"
                          " ORDER BY rowid",
                          user, passKind);
}

bool SeasonProgressStore::addChapterOrder(PlayerStore& players, std::uint32_t user, std::int64_t passKind,
                                          std::int64_t order) {
    // IGNORE leaves an existing row with its rowid, so a repeated add does not move the order
    // within chapterOrders. REPLACE would give it a new rowid and send it to the end.
    return insertSeasonRow(players, "INSERT OR IGNORE INTO chapter_pass_rewards VALUES (?, ?, ?)", user, passKind, order);
}

// Looking up the code and marking it as used are one statement, so the caller needs no check
// beforehand and can pay on true. False also covers a write that failed.
bool SeasonProgressStore::redeemCoupon(PlayerStore& players, std::uint32_t user, std::string_view code) {
    bool redeemed = false;
    players.run([&](sqlite3* db) {
        Statement insert(db, "INSERT OR IGNORE INTO redeemed_coupons VALUES (?, ?)");
        if (!insert.ready()) return false;
        insert.bind(1, static_cast<std::int64_t>(user));
        insert.bind(2, code);
        if (insert.step() != SQLITE_DONE) return false;
        // An ignored insert finishes with SQLITE_DONE too, so only the number of changed rows
        // tells the cases apart: 1 for a new code, 0 for a used one. It must be read before
        // another write runs on this connection.
        redeemed = sqlite3_changes(db) == 1;
        return true;
    });
    return redeemed;
}

std::vector<std::int32_t> SeasonProgressStore::rewardedQuests(PlayerStore& players, std::uint32_t user,
                                                              std::int64_t eventType) {
    // Sorted by quest index, so the list says nothing about when each reward was taken.
    return seasonIntegers(players,
                          "SELECT quest_index FROM event_quest_rewards WHERE user_index = ? AND event_type = ?"
                          " ORDER BY quest_index",
                          user, eventType);
}

// True for a quest that was already marked as well. A caller that must pay once has to look at
// rewardedQuests first.
bool SeasonProgressStore::markQuestRewarded(PlayerStore& players, std::uint32_t user, std::int64_t eventType,
                                            std::int64_t questIndex) {
    return insertSeasonRow(players, "INSERT OR IGNORE INTO event_quest_rewards VALUES (?, ?, ?)", user, eventType,
                           questIndex);
}

SeasonProgressStore::ArenaStanding SeasonProgressStore::arenaStanding(PlayerStore& players, std::uint32_t user,
                                                                      std::int64_t kind) {
    ArenaStanding standing;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT score, grade, tickets, record_1, record_2, record_3 FROM arena_standings"
                             " WHERE user_index = ? AND kind = ?");
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        select.bind(2, kind);
        // No row is not an error: the standing keeps its zeros, and stored stays false.
        if (select.step() != SQLITE_ROW) return true;
        standing.stored = true;
        standing.score = static_cast<std::int32_t>(select.integer(0));
        standing.grade = static_cast<std::int32_t>(select.integer(1));
        standing.tickets = static_cast<std::int32_t>(select.integer(2));
        standing.record1 = static_cast<std::int32_t>(select.integer(3));
        standing.record2 = static_cast<std::int32_t>(select.integer(4));
        standing.record3 = static_cast<std::int32_t>(select.integer(5));
        return true;
    });
    return standing;
}

// The stored flag is not written. The row's existence stands for it, so after a save arenaStanding
// reports stored as true whatever the passed standing said.
bool SeasonProgressStore::saveArenaStanding(PlayerStore& players, std::uint32_t user, std::int64_t kind,
                                            const ArenaStanding& standing) {
    return runSeasonWrite(players, "INSERT OR REPLACE INTO arena_standings VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                          [&](Statement& write) {
                              write.bind(1, static_cast<std::int64_t>(user));
                              write.bind(2, kind);
                              write.bind(3, static_cast<std::int64_t>(standing.score));
                              write.bind(4, static_cast<std::int64_t>(standing.grade));
                              write.bind(5, static_cast<std::int64_t>(standing.tickets));
                              write.bind(6, static_cast<std::int64_t>(standing.record1));
                              write.bind(7, static_cast<std::int64_t>(standing.record2));
                              write.bind(8, static_cast<std::int64_t>(standing.record3));
                          });
}
