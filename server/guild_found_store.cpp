/*
 * Runs the SQL behind founding, listing and applying to guilds on the player store's SQLite
 * connection. The three listings append their own filter or order to one shared SELECT and read
 * the rows through listed, which fixes the column order and the meaning of ?1. Founding spans
 * several tables, so it works inside a savepoint and either keeps all of its writes or undoes
 * them. Results leave the players.run callbacks through captured locals, whose starting values
 * mean nothing found or nothing done.
 */
#include "guild_found_store.h"

#include "sql_statement.h"

namespace {

// Widens an unsigned number to SQLite's signed 64-bit integer, so values above 2147483647 stay
// positive.
std::int64_t key(std::uint32_t value) { return static_cast<std::int64_t>(value); }

// The listed guilds' columns; ?1 is the reader, for the applied mark.
constexpr const char* kListedSelect =
    "SELECT g.guild_index, g.name, COALESCE(d.exp, 0),"
    " (SELECT COUNT(*) FROM guild_members m WHERE m.guild_index = g.guild_index AND m.grade < 7),"
    " COALESCE(d.member_max, 30), COALESCE(d.logo_edge, 0), COALESCE(d.logo_background, 0),"
    " COALESCE(d.logo_symbol, 0), COALESCE(d.join_type, 0),"
    " EXISTS (SELECT 1 FROM guild_members a WHERE a.guild_index = g.guild_index AND a.user_index = ?1"
    " AND a.grade = 7)"
    " FROM guilds g LEFT JOIN guild_details d ON d.guild_index = g.guild_index";

// The sql must begin with kListedSelect, because columns are read by position from 0 to 9. A text
// that is not null is bound to ?2, so the sql must use ?2 exactly when a text is given.
std::vector<GuildFoundStore::Listed> listed(PlayerStore& players, const std::string& sql, std::uint32_t reader,
                                            const std::string* text) {
    std::vector<GuildFoundStore::Listed> found;
    players.run([&](sqlite3* db) {
        Statement select(db, sql.c_str());
        if (!select.ready()) return false;
        select.bind(1, key(reader));
        if (text != nullptr) select.bind(2, *text);
        while (select.step() == SQLITE_ROW) {
            GuildFoundStore::Listed guild;
            guild.index = static_cast<std::uint32_t>(select.integer(0));
            guild.name = select.text(1);
            guild.exp = select.integer(2);
            guild.members = select.integer(3);
            guild.memberMax = select.integer(4);
            guild.emblem = {static_cast<std::uint32_t>(select.integer(5)), static_cast<std::uint32_t>(select.integer(6)),
                            static_cast<std::uint32_t>(select.integer(7))};
            guild.joinType = select.integer(8);
            guild.applied = select.integer(9) != 0;
            found.push_back(std::move(guild));
        }
        return true;
    });
    return found;
}

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace

bool GuildFoundStore::nameTaken(PlayerStore& players, const std::string& name) {
    bool taken = false;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT 1 FROM guilds WHERE name = ?");
        if (!select.ready()) return false;
        select.bind(1, name);
        // A single row settles the question, so the statement is stepped just once.
        taken = select.step() == SQLITE_ROW;
        return true;
    });
    return taken;
}

std::optional<GuildFoundStore::Founded> GuildFoundStore::found(PlayerStore& players, std::uint32_t user,
                                                               const std::string& name, const Emblem& emblem,
                                                               std::uint32_t price) {
    std::optional<Founded> founded;
    players.run([&](sqlite3* db) {
        // A savepoint also works when a transaction is already open, where a plain BEGIN would
        // fail.
        if (!exec(db, "SAVEPOINT guild_found")) return false;
        // Every exit after the savepoint goes through done. ROLLBACK TO undoes the writes but
        // leaves the savepoint open, so the failure path has to release it as well.
        auto done = [&](bool kept) {
            exec(db, kept ? "RELEASE guild_found" : "ROLLBACK TO guild_found");
            if (!kept) exec(db, "RELEASE guild_found");
            return kept;
        };
        // The gold test sits in the UPDATE itself, so the balance cannot go below zero: at a price
        // of 300, a player with 500 keeps 200, while one with 200 matches no row.
        Statement pay(db, "UPDATE player_resources SET gold = gold - ?1 WHERE user_index = ?2 AND gold >= ?1");
        Statement guild(db, "INSERT INTO guilds (name) VALUES (?)");
        Statement details(db, "INSERT INTO guild_details (guild_index, logo_edge, logo_background, logo_symbol,"
                              " member_max) VALUES (?, ?, ?, ?, ?)");
        Statement master(db,
                         "INSERT INTO guild_members (user_index, guild_index, grade) VALUES (?, ?, 0)"
                         " ON CONFLICT (user_index) DO UPDATE SET guild_index = excluded.guild_index, grade = 0");
        Statement gold(db, "SELECT gold FROM player_resources WHERE user_index = ?");
        // Everything is prepared before the first write, so a statement that cannot be prepared
        // ends the founding before any gold moves.
        if (!pay.ready() || !guild.ready() || !details.ready() || !master.ready() || !gold.ready())
            return done(false);
        pay.bind(1, static_cast<std::int64_t>(price));
        pay.bind(2, key(user));
        // An UPDATE that matches no row still ends in SQLITE_DONE, so the change count is what
        // reveals short gold or a missing resource row.
        if (pay.step() != SQLITE_DONE || sqlite3_changes(db) != 1) return done(false);
        guild.bind(1, name);
        if (guild.step() != SQLITE_DONE) return done(false);
        // Read before the details and member inserts, since a later insert may replace the last
        // row id; this one links both rows to the new guild.
        const std::int64_t index = sqlite3_last_insert_rowid(db);
        details.bind(1, index);
        details.bind(2, key(emblem.edge));
        details.bind(3, key(emblem.background));
        details.bind(4, key(emblem.symbol));
        details.bind(5, kDefaultMemberMax);
        // A player has one member row, so an old application or rejection is overwritten here with
        // the new guild and grade 0.
        master.bind(1, key(user));
        master.bind(2, index);
        gold.bind(1, key(user));
        if (details.step() != SQLITE_DONE || master.step() != SQLITE_DONE || gold.step() != SQLITE_ROW)
            return done(false);
        // The gold was selected after the payment, so the caller gets the balance that remains.
        founded = Founded{static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(gold.integer(0))};
        return done(true);
    });
    return founded;
}

std::vector<GuildFoundStore::Listed> GuildFoundStore::withRoom(PlayerStore& players, std::uint32_t reader) {
    std::vector<Listed> guilds = listed(players, std::string(kListedSelect) + " ORDER BY g.guild_index", reader, nullptr);
    // Uses each guild's own maximum, which the SELECT sets to 30 for a guild without details; 30
    // of 30 is dropped, 29 of 30 stays.
    std::erase_if(guilds, [](const Listed& guild) { return guild.members >= guild.memberMax; });
    return guilds;
}

std::vector<GuildFoundStore::Listed> GuildFoundStore::named(PlayerStore& players, std::uint32_t reader,
                                                            const std::string& text) {
    // instr compares literally and by case, so % and _ in the text have no special meaning, unlike
    // with LIKE.
    return listed(players, std::string(kListedSelect) + " WHERE instr(g.name, ?2) > 0 ORDER BY g.guild_index",
                  reader, &text);
}

std::vector<GuildFoundStore::Listed> GuildFoundStore::appliedBy(PlayerStore& players, std::uint32_t reader) {
    // ?1 serves both the applied mark and this filter, so one bind is enough and the guilds listed
    // here carry the mark.
    return listed(players,
                  std::string(kListedSelect) +
                      " WHERE g.guild_index IN (SELECT guild_index FROM guild_members WHERE user_index = ?1 AND grade = 7)"
                      " ORDER BY g.guild_index",
                  reader, nullptr);
}

bool GuildFoundStore::withdraw(PlayerStore& players, std::uint32_t user, std::uint32_t guild) {
    bool dropped = false;
    players.run([&](sqlite3* db) {
        Statement drop(db, "DELETE FROM guild_members WHERE user_index = ? AND guild_index = ? AND grade = ?");
        if (!drop.ready()) return false;
        drop.bind(1, key(user));
        drop.bind(2, key(guild));
        drop.bind(3, kApplicantGrade);
        // The change count is read only after a completed step; otherwise it would still describe
        // an earlier statement.
        dropped = drop.step() == SQLITE_DONE && sqlite3_changes(db) == 1;
        return true;
    });
    return dropped;
}
