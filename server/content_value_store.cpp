/*
 * Keeps whole numbers in the content_values table, one row for each user, area and item. Each
 * method passes run() a lambda that prepares, binds and steps a single statement and reports by
 * its bool whether that worked. The reads hand their results out through captured locals.
 */
#include "content_value_store.h"

#include <sqlite3.h>

#include "sql_statement.h"

std::int64_t ContentValueStore::value(std::uint32_t user, std::string_view area, std::int64_t item,
                                      std::int64_t fallback) {
    // Starting from the fallback covers both a missing row and a statement that could not be
    // prepared; the caller can't tell the two apart.
    std::int64_t found = fallback;
    players_.run([&](sqlite3* db) {
        Statement select(db, "SELECT value FROM content_values WHERE user_index = ? AND area = ? AND item = ?");
        if (!select.ready()) return false;
        // Widened to SQLite's signed 64-bit integer, so user numbers above 2147483647 stay
        // positive.
        select.bind(1, static_cast<std::int64_t>(user));
        select.bind(2, area);
        select.bind(3, item);
        if (select.step() == SQLITE_ROW) found = select.integer(0);
        return true;
    });
    return found;
}

bool ContentValueStore::put(std::uint32_t user, std::string_view area, std::int64_t item, std::int64_t value) {
    return players_.run([&](sqlite3* db) {
        // The values go in by position, so the table's columns must stand in the order user, area,
        // item, value, and the conflict clause needs a unique key on the first three. Putting 5
        // and then 7 leaves 7, not 12.
        Statement upsert(db, "INSERT INTO content_values VALUES (?, ?, ?, ?) ON CONFLICT (user_index, area, item)"
                             " DO UPDATE SET value = excluded.value");
        if (!upsert.ready()) return false;
        upsert.bind(1, static_cast<std::int64_t>(user));
        upsert.bind(2, area);
        upsert.bind(3, item);
        upsert.bind(4, value);
        return upsert.step() == SQLITE_DONE;
    });
}

std::vector<ContentValueStore::Item> ContentValueStore::items(std::uint32_t user, std::string_view area) {
    // Stays empty for an area without rows and also when the statement can't be prepared.
    std::vector<Item> found;
    players_.run([&](sqlite3* db) {
        Statement select(db, "SELECT item, value FROM content_values WHERE user_index = ? AND area = ? ORDER BY item");
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        select.bind(2, area);
        while (select.step() == SQLITE_ROW) found.emplace_back(select.integer(0), select.integer(1));
        return true;
    });
    return found;
}

bool ContentValueStore::erase(std::uint32_t user, std::string_view area) {
    return players_.run([&](sqlite3* db) {
        Statement remove(db, "DELETE FROM content_values WHERE user_index = ? AND area = ?");
        if (!remove.ready()) return false;
        remove.bind(1, static_cast<std::int64_t>(user));
        remove.bind(2, area);
        // A DELETE that matches no row also ends in SQLITE_DONE, so erasing an empty area counts
        // as success.
        return remove.step() == SQLITE_DONE;
    });
}

// Takes out one row and leaves the rest of the area. Afterwards value() gives the caller's
// fallback again, whereas an item put to 0 would read as 0.
bool ContentValueStore::erase(std::uint32_t user, std::string_view area, std::int64_t item) {
    return players_.run([&](sqlite3* db) {
        Statement remove(db, "DELETE FROM content_values WHERE user_index = ? AND area = ? AND item = ?");
        if (!remove.ready()) return false;
        remove.bind(1, static_cast<std::int64_t>(user));
        remove.bind(2, area);
        remove.bind(3, item);
        return remove.step() == SQLITE_DONE;
    });
}
