/*
 * Keeps per-player event state in two tables reached through the player store: event_values with
 * one number per player and name, and event_marks with rows of three numbers per player and kind.
 * Each method hands a function to PlayerStore::run, which supplies the database, and prepares its
 * statement inside that call. Readers fill a local variable from within the function and ignore
 * the result of run, so a failed read looks like missing data; writers return that result.
 */
#include "event_store.h"

#include "sql_statement.h"

// The fallback is set before the query and replaced only when a row is found, so a statement that
// could not be prepared gives the fallback too.
std::int64_t EventStore::value(std::uint32_t user, std::string_view name, std::int64_t fallback) {
    std::int64_t found = fallback;
    players_.run([&](sqlite3* db) {
        Statement select(db, "SELECT value FROM event_values WHERE user_index = ? AND name = ?");
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        select.bind(2, name);
        if (select.step() == SQLITE_ROW) found = select.integer(0);
        return true;
    });
    return found;
}

// Inserts the number or, when the player already has one of that name, overwrites it. The conflict
// clause relies on user_index and name being unique together.
bool EventStore::setValue(std::uint32_t user, std::string_view name, std::int64_t value) {
    return players_.run([&](sqlite3* db) {
        Statement upsert(db, "INSERT INTO event_values VALUES (?, ?, ?)"
                             " ON CONFLICT (user_index, name) DO UPDATE SET value = excluded.value");
        if (!upsert.ready()) return false;
        upsert.bind(1, static_cast<std::int64_t>(user));
        upsert.bind(2, name);
        upsert.bind(3, value);
        return upsert.step() == SQLITE_DONE;
    });
}

namespace {

// Serves both mark readers: a null `a` selects the whole kind, otherwise only marks with that
// first number.
std::vector<EventStore::Mark> selectEventMarks(PlayerStore& players, std::uint32_t user, std::string_view kind,
                                               const std::int64_t* a) {
    std::vector<EventStore::Mark> found;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT a, b, c FROM event_marks WHERE user_index = ? AND kind = ?"
                             " AND (? IS NULL OR a = ?) ORDER BY a, b, c");
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        select.bind(2, kind);
        // SQLite treats unbound parameters as NULL, so leaving 3 and 4 alone makes "? IS NULL"
        // true and switches the filter off. The value is bound twice because the two question
        // marks are separate parameters.
        if (a != nullptr) {
            select.bind(3, *a);
            select.bind(4, *a);
        }
        while (select.step() == SQLITE_ROW) found.push_back({select.integer(0), select.integer(1), select.integer(2)});
        return true;
    });
    return found;
}

}  // namespace

std::vector<EventStore::Mark> EventStore::marks(std::uint32_t user, std::string_view kind) {
    return selectEventMarks(players_, user, kind, nullptr);
}

std::vector<EventStore::Mark> EventStore::marksOf(std::uint32_t user, std::string_view kind, std::int64_t a) {
    return selectEventMarks(players_, user, kind, &a);
}

// Narrows by the first number in SQL, then compares all three: with (4, 1, 0) held, asking for (4,
// 2, 0) gives false.
bool EventStore::hasMark(std::uint32_t user, std::string_view kind, const Mark& mark) {
    for (const Mark& held : marksOf(user, kind, mark.a))
        if (held == mark) return true;
    return false;
}

// A duplicate is ignored by the insert and still ends in SQLITE_DONE, so true means the mark is
// there, not that it is new.
bool EventStore::addMark(std::uint32_t user, std::string_view kind, const Mark& mark) {
    return players_.run([&](sqlite3* db) {
        Statement insert(db, "INSERT OR IGNORE INTO event_marks VALUES (?, ?, ?, ?, ?)");
        if (!insert.ready()) return false;
        insert.bind(1, static_cast<std::int64_t>(user));
        insert.bind(2, kind);
        insert.bind(3, mark.a);
        insert.bind(4, mark.b);
        insert.bind(5, mark.c);
        return insert.step() == SQLITE_DONE;
    });
}

bool EventStore::replaceMarkOf(std::uint32_t user, std::string_view kind, const Mark& mark) {
    // Having no mark to remove also counts as success, so this works for a first mark as well.
    const bool removed = players_.run([&](sqlite3* db) {
        Statement remove(db, "DELETE FROM event_marks WHERE user_index = ? AND kind = ? AND a = ?");
        if (!remove.ready()) return false;
        remove.bind(1, static_cast<std::int64_t>(user));
        remove.bind(2, kind);
        remove.bind(3, mark.a);
        return remove.step() == SQLITE_DONE;
    });
    // When the removal fails the new mark is not added, so old and new do not stand side by side.
    return removed && addMark(user, kind, mark);
}

std::vector<EventStore::Standing> EventStore::ranked(std::string_view first, std::string_view second) {
    std::vector<Standing> found;
    players_.run([&](sqlite3* db) {
        // Keeping the test on s.name in the join, not in WHERE, keeps players without a second
        // number, who get 0. The 4 in ORDER BY means the fourth selected column. Values of 0 or
        // less are left out of the ranking.
        Statement select(db, "SELECT f.user_index, COALESCE(p.nickname, ''), f.value, COALESCE(s.value, 0) FROM event_values f"
                             " LEFT JOIN players p ON p.user_index = f.user_index"
                             " LEFT JOIN event_values s ON s.user_index = f.user_index AND s.name = ?1"
                             " WHERE f.name = ?2 AND f.value > 0 ORDER BY f.value DESC, 4 ASC, f.user_index ASC");
        if (!select.ready()) return false;
        // The numbered parameters follow their place in the text: ?1 is the joined second number
        // and ?2 the ranked first one.
        select.bind(1, second);
        select.bind(2, first);
        while (select.step() == SQLITE_ROW)
            found.push_back({static_cast<std::uint32_t>(select.integer(0)), select.text(1), select.integer(2), select.integer(3)});
        return true;
    });
    return found;
}
