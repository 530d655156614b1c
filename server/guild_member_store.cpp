/*
 * Reads and writes the guild member tables through short SQL statements, each run on the database
 * handle that PlayerStore::run passes in. Reads fall back to an empty or default value when there
 * is no row or the statement cannot be prepared, so callers cannot tell the two apart. Writes
 * return whether the SQL ran to its end, not whether a row was touched. Changes that span several
 * rows or tables run inside a savepoint. No rights are checked here; callers settle who may do
 * what first.
 */
#include "guild_member_store.h"

#include "sql_statement.h"

namespace {

// Widens from unsigned, so an index above 2147483647 stays positive in SQLite's signed 64-bit
// integers.
std::int64_t memberKey(std::uint32_t value) { return static_cast<std::int64_t>(value); }

bool memberExec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Runs one change with integer parameters.
bool changeWith(PlayerStore& players, const char* sql, std::initializer_list<std::int64_t> values) {
    return players.run([&](sqlite3* db) {
        Statement change(db, sql);
        if (!change.ready()) return false;
        int at = 1;
        for (std::int64_t value : values) change.bind(at++, value);
        return change.step() == SQLITE_DONE;
    });
}

// Runs the statements in one transaction: all of them or none.
bool allOrNone(PlayerStore& players, std::uint32_t key, std::initializer_list<const char*> sqls) {
    return players.run([&](sqlite3* db) {
        // A savepoint, unlike BEGIN, also works when a transaction is already open on this handle.
        if (!memberExec(db, "SAVEPOINT guild_member")) return false;
        bool kept = true;
        for (const char* sql : sqls) {
            Statement change(db, sql);
            if (!change.ready()) {
                kept = false;
                break;
            }
            change.bind(1, memberKey(key));
            if (change.step() != SQLITE_DONE) {
                kept = false;
                break;
            }
        }
        memberExec(db, kept ? "RELEASE guild_member" : "ROLLBACK TO guild_member");
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so it still has to be
        // released or the transaction would stay open.
        if (!kept) memberExec(db, "RELEASE guild_member");
        return kept;
    });
}

}  // namespace

std::string GuildMemberStore::notice(PlayerStore& players, std::uint32_t guild) {
    std::string found;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT notice FROM guild_notices WHERE guild_index = ?");
        if (!select.ready()) return false;
        select.bind(1, memberKey(guild));
        if (select.step() == SQLITE_ROW) found = select.text(0);
        return true;
    });
    return found;
}

// Keeps one row per guild: the first notice inserts it and later ones overwrite the text. The
// conflict clause needs guild_index to be unique in the table.
bool GuildMemberStore::setNotice(PlayerStore& players, std::uint32_t guild, const std::string& text) {
    return players.run([&](sqlite3* db) {
        Statement upsert(db,
                         "INSERT INTO guild_notices (guild_index, notice) VALUES (?, ?)"
                         " ON CONFLICT (guild_index) DO UPDATE SET notice = excluded.notice");
        if (!upsert.ready()) return false;
        upsert.bind(1, memberKey(guild));
        upsert.bind(2, text);
        return upsert.step() == SQLITE_DONE;
    });
}

// A guild without a details row counts as join type 0.
std::int64_t GuildMemberStore::joinType(PlayerStore& players, std::uint32_t guild) {
    std::int64_t found = 0;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT join_type FROM guild_details WHERE guild_index = ?");
        if (!select.ready()) return false;
        select.bind(1, memberKey(guild));
        if (select.step() == SQLITE_ROW) found = select.integer(0);
        return true;
    });
    return found;
}

// A guild with no details row gets one with a zero emblem and room for 30 members. If the row
// exists, only join_type changes and the emblem stays as it was.
bool GuildMemberStore::setJoinType(PlayerStore& players, std::uint32_t guild, std::int64_t joinType) {
    return changeWith(players,
                      "INSERT INTO guild_details (guild_index, logo_edge, logo_background, logo_symbol, join_type,"
                      " member_max) VALUES (?1, 0, 0, 0, ?2, 30)"
                      " ON CONFLICT (guild_index) DO UPDATE SET join_type = excluded.join_type",
                      {memberKey(guild), joinType});
}

// Matches player and guild together, so a player of another guild gives nothing, just like an
// unknown one. The routes rely on this to keep managers inside their own guild.
std::optional<std::int64_t> GuildMemberStore::gradeIn(PlayerStore& players, std::uint32_t guild, std::uint32_t user) {
    std::optional<std::int64_t> found;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT grade FROM guild_members WHERE user_index = ? AND guild_index = ?");
        if (!select.ready()) return false;
        select.bind(1, memberKey(user));
        select.bind(2, memberKey(guild));
        if (select.step() == SQLITE_ROW) found = select.integer(0);
        return true;
    });
    return found;
}

// Goes by player alone, without naming a guild, so the caller must first confirm with gradeIn that
// the player belongs to the right one.
bool GuildMemberStore::setGrade(PlayerStore& players, std::uint32_t user, std::int64_t grade) {
    return changeWith(players, "UPDATE guild_members SET grade = ? WHERE user_index = ?", {grade, memberKey(user)});
}

// Both updates hold or neither does, so a failure halfway cannot leave the guild without a master.
// The old master drops to 2, not 1, which leaves the sub-master's place alone.
bool GuildMemberStore::handOver(PlayerStore& players, std::uint32_t master, std::uint32_t heir) {
    return players.run([&](sqlite3* db) {
        if (!memberExec(db, "SAVEPOINT guild_hand_over")) return false;
        Statement down(db, "UPDATE guild_members SET grade = 2 WHERE user_index = ?");
        Statement up(db, "UPDATE guild_members SET grade = 0 WHERE user_index = ?");
        bool kept = down.ready() && up.ready();
        if (kept) {
            down.bind(1, memberKey(master));
            up.bind(1, memberKey(heir));
            kept = down.step() == SQLITE_DONE && up.step() == SQLITE_DONE;
        }
        memberExec(db, kept ? "RELEASE guild_hand_over" : "ROLLBACK TO guild_hand_over");
        if (!kept) memberExec(db, "RELEASE guild_hand_over");
        return kept;
    });
}

// Deletes only the membership row. The player's memos and statistics stay.
bool GuildMemberStore::remove(PlayerStore& players, std::uint32_t user) {
    return changeWith(players, "DELETE FROM guild_members WHERE user_index = ?", {memberKey(user)});
}

// Clears the guild's own tables in one go, so a failure at any step leaves the whole guild in
// place. Statistics are kept per player and are not part of this.
bool GuildMemberStore::dissolve(PlayerStore& players, std::uint32_t guild) {
    return allOrNone(players, guild,
                     {"DELETE FROM guild_members WHERE guild_index = ?", "DELETE FROM guild_quests WHERE guild_index = ?",
                      "DELETE FROM guild_notices WHERE guild_index = ?", "DELETE FROM guild_memos WHERE guild_index = ?",
                      "DELETE FROM guild_details WHERE guild_index = ?", "DELETE FROM guilds WHERE guild_index = ?"});
}

std::vector<GuildMemberStore::Memo> GuildMemberStore::memos(PlayerStore& players, std::uint32_t guild) {
    std::vector<Memo> found;
    players.run([&](sqlite3* db) {
        // The left joins keep memos whose writer has no player or membership row any more. Such a
        // memo shows grade 6, the lowest member grade, in place of the missing one.
        Statement select(db,
                         "SELECT o.memo_index, o.writer, COALESCE(p.nickname, ''), COALESCE(m.grade, 6), o.text,"
                         " o.written FROM guild_memos o LEFT JOIN players p ON p.user_index = o.writer"
                         " LEFT JOIN guild_members m ON m.user_index = o.writer WHERE o.guild_index = ?"
                         " ORDER BY o.memo_index");
        if (!select.ready()) return false;
        select.bind(1, memberKey(guild));
        while (select.step() == SQLITE_ROW)
            found.push_back({select.integer(0), static_cast<std::uint32_t>(select.integer(1)), select.text(2),
                             select.integer(3), select.text(4), select.text(5)});
        return true;
    });
    return found;
}

bool GuildMemberStore::addMemo(PlayerStore& players, std::uint32_t guild, std::uint32_t writer,
                               const std::string& text, const std::string& written) {
    return players.run([&](sqlite3* db) {
        Statement insert(db, "INSERT INTO guild_memos (guild_index, writer, text, written) VALUES (?, ?, ?, ?)");
        if (!insert.ready()) return false;
        insert.bind(1, memberKey(guild));
        insert.bind(2, memberKey(writer));
        insert.bind(3, text);
        insert.bind(4, written);
        return insert.step() == SQLITE_DONE;
    });
}

// Searches the guild's own list, so an index that belongs to another guild's memo gives nothing.
// That is what makes it fit as the check before setMemoText and deleteMemo, which take the index
// alone.
std::optional<GuildMemberStore::Memo> GuildMemberStore::memo(PlayerStore& players, std::uint32_t guild,
                                                             std::int64_t index) {
    for (Memo& kept : memos(players, guild))
        if (kept.index == index) return kept;
    return std::nullopt;
}

bool GuildMemberStore::setMemoText(PlayerStore& players, std::int64_t index, const std::string& text) {
    return players.run([&](sqlite3* db) {
        Statement update(db, "UPDATE guild_memos SET text = ? WHERE memo_index = ?");
        if (!update.ready()) return false;
        update.bind(1, text);
        update.bind(2, index);
        return update.step() == SQLITE_DONE;
    });
}

bool GuildMemberStore::deleteMemo(PlayerStore& players, std::int64_t index) {
    return changeWith(players, "DELETE FROM guild_memos WHERE memo_index = ?", {index});
}

GuildMemberStore::Stats GuildMemberStore::stats(PlayerStore& players, std::uint32_t user) {
    Stats found;
    players.run([&](sqlite3* db) {
        // The columns fill Stats by position, so their order here must match the order of its
        // fields. A player with no row gets a default Stats.
        Statement select(db,
                         "SELECT contribution, donate, attend, invest, week_contribution, week_donate, week_attend,"
                         " week_invest FROM guild_member_stats WHERE user_index = ?");
        if (!select.ready()) return false;
        select.bind(1, memberKey(user));
        if (select.step() == SQLITE_ROW)
            found = {select.integer(0), select.integer(1), select.integer(2), select.integer(3),
                     select.integer(4), select.integer(5), select.integer(6), select.integer(7)};
        return true;
    });
    return found;
}

// The first donation creates the row with both counts at 1, and the other columns take the table's
// defaults. After that both go up together: 4 in total and 2 this week become 5 and 3.
bool GuildMemberStore::addDonation(PlayerStore& players, std::uint32_t user) {
    return changeWith(players,
                      "INSERT INTO guild_member_stats (user_index, donate, week_donate) VALUES (?, 1, 1)"
                      " ON CONFLICT (user_index) DO UPDATE SET donate = donate + 1, week_donate = week_donate + 1",
                      {memberKey(user)});
}

// The total and the week's figure grow by the same points, since ?2 is used for both: 250 points
// on 1000 and 300 give 1250 and 550.
bool GuildMemberStore::addInvestment(PlayerStore& players, std::uint32_t user, std::int64_t points) {
    return changeWith(players,
                      "INSERT INTO guild_member_stats (user_index, invest, week_invest) VALUES (?1, ?2, ?2)"
                      " ON CONFLICT (user_index) DO UPDATE SET invest = invest + ?2, week_invest = week_invest + ?2",
                      {memberKey(user), points});
}
