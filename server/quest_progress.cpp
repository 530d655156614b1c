#include "quest_progress.h"

#include "sql_statement.h"

namespace quest_progress {

Stored find(PlayerStore& players, std::uint32_t user, int family, std::int64_t quest) {
    Stored progress;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT step, count FROM quest_progress WHERE user_index = ? AND family = ? AND quest = ?");
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        select.bind(2, static_cast<std::int64_t>(family));
        select.bind(3, quest);
        if (select.step() == SQLITE_ROW) progress = {select.integer(0), select.integer(1)};
        return true;
    });
    return progress;
}

bool store(PlayerStore& players, std::uint32_t user, int family, std::int64_t quest, const Stored& progress) {
    return players.run([&](sqlite3* db) {
        Statement upsert(db, "INSERT INTO quest_progress VALUES (?, ?, ?, ?, ?) ON CONFLICT (user_index, family, quest)"
                             " DO UPDATE SET step = excluded.step, count = excluded.count");
        if (!upsert.ready()) return false;
        upsert.bind(1, static_cast<std::int64_t>(user));
        upsert.bind(2, static_cast<std::int64_t>(family));
        upsert.bind(3, quest);
        upsert.bind(4, progress.step);
        upsert.bind(5, progress.count);
        return upsert.step() == SQLITE_DONE;
    });
}

bool addCount(PlayerStore& players, std::uint32_t user, int family, std::int64_t quest, std::int64_t amount) {
    Stored progress = find(players, user, family, quest);
    progress.count += amount;
    return store(players, user, family, quest, progress);
}

}  // namespace quest_progress
