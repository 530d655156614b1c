/*
 * Keeps rows of the player_counters table, one per user, kind and key. Each SQL statement is
 * prepared, bound and stepped inside a single run of the player store, so none outlives its call,
 * and a statement that cannot be prepared ends its run with false. Adding is built from the read
 * and the write of the other methods.
 */
#include "counter_store.h"

#include <sqlite3.h>

#include "sql_statement.h"

// Empty both when no row is kept and when the select cannot be prepared. A kept 0 comes back as 0,
// so a caller here can tell it from no value.
std::optional<std::int64_t> CounterStore::find(std::uint32_t user, std::string_view kind, std::int64_t key) {
    std::optional<std::int64_t> found;
    players_.run([&](sqlite3* db) {
        Statement select(db, "SELECT value FROM player_counters WHERE user_index = ? AND kind = ? AND key = ?");
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        select.bind(2, kind);
        select.bind(3, key);
        if (select.step() == SQLITE_ROW) found = select.integer(0);
        return true;
    });
    return found;
}

// The insert names no columns, so it depends on the table's order of user_index, kind, key, value,
// and the conflict clause needs a unique index over the first three. Setting 5 over 3 leaves one
// row with 5.
bool CounterStore::set(std::uint32_t user, std::string_view kind, std::int64_t key, std::int64_t value) {
    return players_.run([&](sqlite3* db) {
        Statement upsert(db, "INSERT INTO player_counters VALUES (?, ?, ?, ?) ON CONFLICT (user_index, kind, key)"
                             " DO UPDATE SET value = excluded.value");
        if (!upsert.ready()) return false;
        upsert.bind(1, static_cast<std::int64_t>(user));
        upsert.bind(2, kind);
        upsert.bind(3, key);
        upsert.bind(4, value);
        return upsert.step() == SQLITE_DONE;
    });
}

// A negative amount takes away: 7 kept and -2 added leaves 5.
std::int64_t CounterStore::add(std::uint32_t user, std::string_view kind, std::int64_t key, std::int64_t amount) {
    const std::int64_t sum = value(user, kind, key) + amount;
    set(user, kind, key, sum);
    return sum;
}

std::vector<CounterStore::Item> CounterStore::list(std::uint32_t user, std::string_view kind) {
    std::vector<std::pair<std::int64_t, std::int64_t>> values;
    players_.run([&](sqlite3* db) {
        Statement select(db, "SELECT key, value FROM player_counters WHERE user_index = ? AND kind = ? ORDER BY key");
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        select.bind(2, kind);
        while (select.step() == SQLITE_ROW) values.emplace_back(select.integer(0), select.integer(1));
        return true;
    });
    return values;
}

// A delete that matches no row still steps to SQLITE_DONE, so clearing an empty kind counts as
// done.
bool CounterStore::clear(std::uint32_t user, std::string_view kind) {
    return players_.run([&](sqlite3* db) {
        Statement remove(db, "DELETE FROM player_counters WHERE user_index = ? AND kind = ?");
        if (!remove.ready()) return false;
        remove.bind(1, static_cast<std::int64_t>(user));
        remove.bind(2, kind);
        return remove.step() == SQLITE_DONE;
    });
}

bool CounterStore::erase(std::uint32_t user, std::string_view kind, std::int64_t key) {
    return players_.run([&](sqlite3* db) {
        Statement remove(db, "DELETE FROM player_counters WHERE user_index = ? AND kind = ? AND key = ?");
        if (!remove.ready()) return false;
        remove.bind(1, static_cast<std::int64_t>(user));
        remove.bind(2, kind);
        remove.bind(3, key);
        return remove.step() == SQLITE_DONE;
    });
}
