/*
 * Keeps one row per player, family and quest in the quest_progress table and turns the daily
 * family over to a new day. addCount is a find followed by a store, while startDay resets rows in
 * bulk and remembers the day in a counter. Callers run startDay before they touch daily progress.
 */
#include "quest_progress.h"

#include <string_view>

#include "counter_store.h"
#include "sql_statement.h"

namespace quest_progress {

// The result starts from the defaults of Stored, so a missing row and a statement that is not
// ready both give step 1 and count 0.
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
        // The values follow the table's column order: user, family, quest, step, count. The
        // conflict clause needs a unique key over the first three.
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

bool startDay(PlayerStore& players, std::uint32_t user, std::int64_t day) {
    // Kept as the day plus 1, so that 0 is a player whose days were never counted: what such a
    // player's store holds counts as today's.
    constexpr std::string_view kQuestDay = "quest_day";
    CounterStore counters(players);
    const std::int64_t kept = counters.value(user, kQuestDay, 0);
    // For day 20000 the counter holds 20001, and further calls that day end here.
    if (kept == day + 1) return true;
    if (kept == 0) return counters.set(user, kQuestDay, 0, day + 1);
    // Each quest stays listed, at its first step, so that the reads tell the game it started again.
    const bool cleared = players.run([&](sqlite3* db) {
        Statement restart(db, "UPDATE quest_progress SET step = 1, count = 0 WHERE user_index = ? AND family = ?");
        if (!restart.ready()) return false;
        restart.bind(1, static_cast<std::int64_t>(user));
        restart.bind(2, static_cast<std::int64_t>(kDailyFamily));
        return restart.step() == SQLITE_DONE;
    });
    // The day is marked only after the reset succeeded; otherwise the next call tries again.
    return cleared && counters.set(user, kQuestDay, 0, day + 1);
}

}  // namespace quest_progress
