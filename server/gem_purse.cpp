/*
 * Reads and charges a player's gems in a single column of player_resources; an empty result stands
 * for a missing row as well as for a statement that could not run.
 */
#include "gem_purse.h"

#include "sql_statement.h"

std::optional<std::uint32_t> GemPurse::held(PlayerStore& players, std::uint32_t user) {
    std::optional<std::uint32_t> gems;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT ruby FROM player_resources WHERE user_index = ?");
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        if (select.step() == SQLITE_ROW) gems = static_cast<std::uint32_t>(select.integer(0));
        return true;
    });
    return gems;
}

std::optional<std::uint32_t> GemPurse::charge(PlayerStore& players, std::uint32_t user, std::uint32_t price) {
    std::optional<std::uint32_t> left;
    players.run([&](sqlite3* db) {
        // The balance test and the subtraction are one statement, so no other request can spend
        // the gems between them. A price of 30 against 50 gems returns 20; against 20 gems no row
        // matches.
        Statement update(db, "UPDATE player_resources SET ruby = ruby - ? WHERE user_index = ? AND ruby >= ?"
                             " RETURNING ruby");
        if (!update.ready()) return false;
        update.bind(1, static_cast<std::int64_t>(price));
        update.bind(2, static_cast<std::int64_t>(user));
        update.bind(3, static_cast<std::int64_t>(price));
        if (update.step() == SQLITE_ROW) left = static_cast<std::uint32_t>(update.integer(0));
        return true;
    });
    return left;
}
