/*
 * Moves a player's gold, level and experience between the player_resources row and an Account in
 * memory. raise changes only the Account it is given, so its level-ups last only once store has
 * written them.
 */
#include "player_account.h"

#include <algorithm>

#include "sql_statement.h"

namespace player_account {

std::optional<Account> find(PlayerStore& players, std::uint32_t user) {
    std::optional<Account> found;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT gold, account_level, account_exp FROM player_resources WHERE user_index = ?");
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        if (select.step() == SQLITE_ROW) found = Account{select.integer(0), select.integer(1), select.integer(2)};
        return true;
    });
    return found;
}

bool store(PlayerStore& players, std::uint32_t user, const Account& account) {
    return players.run([&](sqlite3* db) {
        Statement update(db, "UPDATE player_resources SET gold = ?2, account_level = ?3, account_exp = ?4"
                             " WHERE user_index = ?1");
        if (!update.ready()) return false;
        update.bind(1, static_cast<std::int64_t>(user));
        update.bind(2, std::clamp<std::int64_t>(account.gold, 0, UINT32_MAX));
        update.bind(3, account.level);
        update.bind(4, account.exp);
        return update.step() == SQLITE_DONE;
    });
}

// Pays for one level at a time: with 100 asked at level 1, 150 at level 2 and 200 at level 3, 270
// points at level 1 end as level 3 with 20 left. A need of 0 or less stops the climb.
void raise(Account& account, std::int64_t exp, const TableRows& levels) {
    account.exp += exp;
    for (;;) {
        const rapidjson::Value* row = levels.first("level", account.level);
        const rapidjson::Value* next = levels.first("level", account.level + 1);
        if (row == nullptr || next == nullptr) return;
        const std::int64_t need = TableRows::integer(*row, "exp");
        if (need <= 0 || account.exp < need) return;
        account.exp -= need;
        ++account.level;
    }
}

}  // namespace player_account
