/*
 * Reads and writes the guild tables in SQLite: guilds, members, quests, raids and their bosses,
 * and the arena's boards, slots and heroes. Each access is a lambda given to PlayerStore's `run`,
 * which prepares a statement, binds its values and steps it, and returns false when a statement
 * can't be prepared or a write doesn't finish. Reads start from a default or empty result and
 * return it when nothing is found, so a failed preparation looks like a missing row. Nothing is
 * cached here: the database holds the whole state between calls.
 */
#include "guild_store.h"

#include "sql_statement.h"

namespace {

// Widens an index to the 64-bit type used for binding, so values above 2,147,483,647 stay positive
// in the database. It serves user indexes as well as guild indexes.
std::int64_t guildKey(std::uint32_t value) { return static_cast<std::int64_t>(value); }

// Runs a change of one guild quest whose parameters are the guild and the quest.
void changeGuildQuest(PlayerStore& players, const char* sql, std::uint32_t guild, std::int64_t quest) {
    // The result of `run` is dropped, so callers don't learn of a failure. A quest the guild
    // doesn't have is no failure: the statement finishes with no row changed.
    players.run([&](sqlite3* db) {
        Statement change(db, sql);
        if (!change.ready()) return false;
        // Binding is by position, so `sql` must name the guild's placeholder before the quest's.
        change.bind(1, guildKey(guild));
        change.bind(2, quest);
        return change.step() == SQLITE_DONE;
    });
}

}  // namespace

GuildStore::Membership GuildStore::membership(PlayerStore& players, std::uint32_t user) {
    // Returned as constructed when the player has no row, which callers read as having no guild.
    Membership found;
    players.run([&](sqlite3* db) {
        // The columns must stay in the order of Membership's fields, because the result below is
        // filled by position. One step is enough, as user_index is unique in this table.
        Statement select(db,
                         "SELECT guild_index, grade, join_time, quests_today, raid_entries FROM guild_members"
                         " WHERE user_index = ?");
        if (!select.ready()) return false;
        select.bind(1, guildKey(user));
        if (select.step() == SQLITE_ROW)
            found = {static_cast<std::uint32_t>(select.integer(0)), select.integer(1), select.integer(2),
                     select.integer(3), select.integer(4)};
        return true;
    });
    return found;
}

// Puts a player into a guild, creating the guild's row if needed. A player who is already a member
// somewhere is moved, not added twice.
bool GuildStore::join(PlayerStore& players, std::uint32_t user, std::uint32_t guild, std::int64_t grade,
                      const std::string& name) {
    return players.run([&](sqlite3* db) {
        // An existing guild keeps its name, and `name` is then ignored. The skipped insert still
        // ends in SQLITE_DONE, so it counts as success.
        Statement named(db, "INSERT INTO guilds VALUES (?, ?) ON CONFLICT (guild_index) DO NOTHING");
        // On a move only the guild and grade are overwritten: join_time, quests_today and
        // raid_entries carry over from the earlier membership.
        Statement member(db,
                         "INSERT INTO guild_members (user_index, guild_index, grade) VALUES (?, ?, ?)"
                         " ON CONFLICT (user_index) DO UPDATE SET guild_index = excluded.guild_index,"
                         " grade = excluded.grade");
        // Both statements are prepared before either runs, so one that can't be prepared stops the
        // join before anything is written.
        if (!named.ready() || !member.ready()) return false;
        named.bind(1, guildKey(guild));
        named.bind(2, name);
        member.bind(1, guildKey(user));
        member.bind(2, guildKey(guild));
        member.bind(3, grade);
        // The guild's row goes in first, and if that fails the member's row is not attempted.
        return named.step() == SQLITE_DONE && member.step() == SQLITE_DONE;
    });
}

// True means the guild has a row now, not that this call made it: founding guild 7 as "B" when it
// exists as "A" returns true and leaves the name "A".
bool GuildStore::found(PlayerStore& players, std::uint32_t guild, const std::string& name) {
    return players.run([&](sqlite3* db) {
        Statement named(db, "INSERT INTO guilds VALUES (?, ?) ON CONFLICT (guild_index) DO NOTHING");
        if (!named.ready()) return false;
        named.bind(1, guildKey(guild));
        named.bind(2, name);
        return named.step() == SQLITE_DONE;
    });
}

// Writes back just the two counters. The guild, grade and join time in `membership` are ignored,
// so a change to them is lost here, and a player without a row gets none.
void GuildStore::saveMembership(PlayerStore& players, std::uint32_t user, const Membership& membership) {
    players.run([&](sqlite3* db) {
        Statement update(db,
                         "UPDATE guild_members SET quests_today = ?, raid_entries = ? WHERE user_index = ?");
        if (!update.ready()) return false;
        update.bind(1, membership.questsToday);
        update.bind(2, membership.raidEntries);
        update.bind(3, guildKey(user));
        return update.step() == SQLITE_DONE;
    });
}

// A guild without a row gives an empty string.
std::string GuildStore::name(PlayerStore& players, std::uint32_t guild) {
    std::string found;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT name FROM guilds WHERE guild_index = ?");
        if (!select.ready()) return false;
        select.bind(1, guildKey(guild));
        if (select.step() == SQLITE_ROW) found = select.text(0);
        return true;
    });
    return found;
}

std::vector<std::pair<std::uint32_t, std::string>> GuildStore::all(PlayerStore& players) {
    std::vector<std::pair<std::uint32_t, std::string>> found;
    players.run([&](sqlite3* db) {
        // The order by index gives callers a stable list, whatever order the guilds were founded
        // in.
        Statement select(db, "SELECT guild_index, name FROM guilds ORDER BY guild_index");
        if (!select.ready()) return false;
        while (select.step() == SQLITE_ROW)
            found.emplace_back(static_cast<std::uint32_t>(select.integer(0)), select.text(1));
        return true;
    });
    return found;
}

std::vector<GuildStore::Member> GuildStore::members(PlayerStore& players, std::uint32_t guild) {
    std::vector<Member> found;
    players.run([&](sqlite3* db) {
        // The left join keeps members who have no row in players, and COALESCE gives those, and
        // any with a null nickname, an empty name. Sorting by grade puts grade 0 first, with ties
        // settled by user index.
        Statement select(db,
                         "SELECT m.user_index, COALESCE(p.nickname, ''), m.grade FROM guild_members m"
                         " LEFT JOIN players p ON p.user_index = m.user_index WHERE m.guild_index = ?"
                         " ORDER BY m.grade, m.user_index");
        if (!select.ready()) return false;
        select.bind(1, guildKey(guild));
        while (select.step() == SQLITE_ROW)
            found.push_back(
                {static_cast<std::uint32_t>(select.integer(0)), select.text(1), select.integer(2)});
        return true;
    });
    return found;
}

std::vector<GuildStore::Quest> GuildStore::quests(PlayerStore& players, std::uint32_t guild) {
    std::vector<Quest> found;
    players.run([&](sqlite3* db) {
        Statement select(db,
                         "SELECT quest_index, count, completed FROM guild_quests WHERE guild_index = ?"
                         " ORDER BY quest_index");
        if (!select.ready()) return false;
        select.bind(1, guildKey(guild));
        // The flag is stored as an integer, and anything but 0 reads as completed.
        while (select.step() == SQLITE_ROW)
            found.push_back({select.integer(0), select.integer(1), select.integer(2) != 0});
        return true;
    });
    return found;
}

bool GuildStore::addQuest(PlayerStore& players, std::uint32_t guild, const Quest& quest) {
    return players.run([&](sqlite3* db) {
        // Adding a quest the guild already has overwrites its count and flag, so it can reopen
        // one: if quest 5 is completed, adding {5, 0, false} sets it back to count 0 and not
        // completed.
        Statement insert(db,
                         "INSERT INTO guild_quests VALUES (?, ?, ?, ?) ON CONFLICT (guild_index, quest_index)"
                         " DO UPDATE SET count = excluded.count, completed = excluded.completed");
        if (!insert.ready()) return false;
        insert.bind(1, guildKey(guild));
        insert.bind(2, quest.index);
        insert.bind(3, quest.count);
        insert.bind(4, static_cast<std::int64_t>(quest.completed ? 1 : 0));
        return insert.step() == SQLITE_DONE;
    });
}

// Sets the flag and leaves the count as it is. The row stays, and `quests` goes on listing it,
// until `deleteQuest` removes it.
void GuildStore::completeQuest(PlayerStore& players, std::uint32_t guild, std::int64_t quest) {
    changeGuildQuest(players,
                     "UPDATE guild_quests SET completed = 1 WHERE guild_index = ? AND quest_index = ?", guild,
                     quest);
}

// Removes the quest whether it is completed or not; a caller that cares must check first.
void GuildStore::deleteQuest(PlayerStore& players, std::uint32_t guild, std::int64_t quest) {
    changeGuildQuest(players, "DELETE FROM guild_quests WHERE guild_index = ? AND quest_index = ?", guild,
                     quest);
}

// Returns the level of the guild's raid, with 0 standing for no raid. A raid opened at level 0
// would therefore look like none at all.
std::int64_t GuildStore::raid(PlayerStore& players, std::uint32_t guild) {
    std::int64_t level = 0;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT raid_level FROM guild_raids WHERE guild_index = ?");
        if (!select.ready()) return false;
        select.bind(1, guildKey(guild));
        if (select.step() == SQLITE_ROW) level = select.integer(0);
        return true;
    });
    return level;
}

// Starts a raid with one boss per entry of `tileHealth`, given as tile and health. A guild has one
// raid at most, so opening over a running one replaces its level and all its bosses.
void GuildStore::openRaid(PlayerStore& players, std::uint32_t guild, std::int64_t level,
                          const std::vector<std::pair<std::int64_t, std::int64_t>>& tileHealth) {
    players.run([&](sqlite3* db) {
        Statement open(db,
                       "INSERT INTO guild_raids VALUES (?, ?) ON CONFLICT (guild_index)"
                       " DO UPDATE SET raid_level = excluded.raid_level");
        Statement clear(db, "DELETE FROM guild_raid_bosses WHERE guild_index = ?");
        if (!open.ready() || !clear.ready()) return false;
        open.bind(1, guildKey(guild));
        open.bind(2, level);
        clear.bind(1, guildKey(guild));
        // The old bosses must go before the new ones come in: the delete takes every boss of the
        // guild whatever its tile, so run later it would take the new ones too.
        if (open.step() != SQLITE_DONE || clear.step() != SQLITE_DONE) return false;
        for (const auto& [tile, health] : tileHealth) {
            // A fresh statement per boss avoids resetting and rebinding one. There is no conflict
            // clause, so tiles in `tileHealth` should not repeat; `saveBoards` below does merge
            // repeats.
            Statement boss(db, "INSERT INTO guild_raid_bosses VALUES (?, ?, ?)");
            if (!boss.ready()) return false;
            boss.bind(1, guildKey(guild));
            boss.bind(2, tile);
            boss.bind(3, health);
            if (boss.step() != SQLITE_DONE) return false;
        }
        return true;
    });
}

// Removes the raid and its bosses together, after which `raid` gives 0 and `raidBosses` an empty
// list. Closing when no raid is open changes nothing.
void GuildStore::closeRaid(PlayerStore& players, std::uint32_t guild) {
    players.run([&](sqlite3* db) {
        Statement close(db, "DELETE FROM guild_raids WHERE guild_index = ?");
        Statement bosses(db, "DELETE FROM guild_raid_bosses WHERE guild_index = ?");
        // Neither delete runs unless both are prepared, so a failure here can't leave bosses
        // without their raid.
        if (!close.ready() || !bosses.ready()) return false;
        close.bind(1, guildKey(guild));
        bosses.bind(1, guildKey(guild));
        return close.step() == SQLITE_DONE && bosses.step() == SQLITE_DONE;
    });
}

std::vector<std::pair<std::int64_t, std::int64_t>> GuildStore::raidBosses(PlayerStore& players,
                                                                          std::uint32_t guild) {
    std::vector<std::pair<std::int64_t, std::int64_t>> found;
    players.run([&](sqlite3* db) {
        // Health is not filtered, so a boss at 0 is still listed and callers decide what counts as
        // beaten.
        Statement select(db,
                         "SELECT tile, health FROM guild_raid_bosses WHERE guild_index = ? ORDER BY tile");
        if (!select.ready()) return false;
        select.bind(1, guildKey(guild));
        while (select.step() == SQLITE_ROW) found.emplace_back(select.integer(0), select.integer(1));
        return true;
    });
    return found;
}

bool GuildStore::setRaidBossHealth(PlayerStore& players, std::uint32_t guild, std::int64_t tile,
                                   std::int64_t health) {
    // Kept apart from the statement's own success: an update that matches no boss also ends in
    // SQLITE_DONE, yet the caller must hear that nothing was there.
    bool changed = false;
    players.run([&](sqlite3* db) {
        // Health is stored exactly as given. It is the new total, not the damage, so the caller
        // subtracts and keeps it from falling below 0.
        Statement update(db, "UPDATE guild_raid_bosses SET health = ? WHERE guild_index = ? AND tile = ?");
        if (!update.ready()) return false;
        update.bind(1, health);
        update.bind(2, guildKey(guild));
        update.bind(3, tile);
        if (update.step() != SQLITE_DONE) return false;
        // SQLite counts the rows matched, even if the value stays the same, so writing a boss's
        // present health again still returns true.
        changed = sqlite3_changes(db) > 0;
        return true;
    });
    return changed;
}

std::vector<GuildStore::Board> GuildStore::boards(PlayerStore& players, std::uint32_t user) {
    std::vector<Board> found;
    players.run([&](sqlite3* db) {
        // Sorted by team and then cell, so the order in which boards were passed to `saveBoards`
        // is not kept.
        Statement select(
            db, "SELECT team, cell, slot FROM guild_arena_boards WHERE user_index = ? ORDER BY team, cell");
        if (!select.ready()) return false;
        select.bind(1, guildKey(user));
        while (select.step() == SQLITE_ROW)
            found.push_back({static_cast<std::uint32_t>(select.integer(0)),
                             static_cast<std::uint32_t>(select.integer(1)),
                             static_cast<std::uint32_t>(select.integer(2))});
        return true;
    });
    return found;
}

// Replaces all of the player's boards with the given ones. Cells left out of `boards` are gone
// afterwards, and an empty vector clears the lot.
void GuildStore::saveBoards(PlayerStore& players, std::uint32_t user, const std::vector<Board>& boards) {
    players.run([&](sqlite3* db) {
        Statement clear(db, "DELETE FROM guild_arena_boards WHERE user_index = ?");
        if (!clear.ready()) return false;
        clear.bind(1, guildKey(user));
        if (clear.step() != SQLITE_DONE) return false;
        for (const Board& board : boards) {
            // A cell given twice keeps the later slot: team 1, cell 3 with slot 2 and then with
            // slot 5 ends as slot 5.
            Statement insert(
                db,
                "INSERT INTO guild_arena_boards VALUES (?, ?, ?, ?) ON CONFLICT (user_index, team, cell)"
                " DO UPDATE SET slot = excluded.slot");
            if (!insert.ready()) return false;
            insert.bind(1, guildKey(user));
            insert.bind(2, static_cast<std::int64_t>(board.team));
            insert.bind(3, static_cast<std::int64_t>(board.cell));
            insert.bind(4, static_cast<std::int64_t>(board.slot));
            if (insert.step() != SQLITE_DONE) return false;
        }
        return true;
    });
}

std::vector<GuildStore::ArenaSlot> GuildStore::arenaSlots(PlayerStore& players, std::uint32_t guild) {
    std::vector<ArenaSlot> found;
    players.run([&](sqlite3* db) {
        // The columns follow the field order of ArenaSlot, which is filled by position. Changing
        // one means changing the other, or owner and roster could swap without an error, since
        // they are all 32-bit numbers.
        Statement select(db,
                         "SELECT team, slot, owner, roster_id FROM guild_arena_slots WHERE guild_index = ?"
                         " ORDER BY team, slot");
        if (!select.ready()) return false;
        select.bind(1, guildKey(guild));
        while (select.step() == SQLITE_ROW)
            found.push_back({static_cast<std::uint32_t>(select.integer(0)),
                             static_cast<std::uint32_t>(select.integer(1)),
                             static_cast<std::uint32_t>(select.integer(2)),
                             static_cast<std::uint32_t>(select.integer(3))});
        return true;
    });
    return found;
}

// Replaces the slots of the whole guild, not of one member: to change a single slot, a caller
// reads `arenaSlots`, edits that list and passes all of it back. Unlike `saveBoards`, it passes on
// the result of `run`.
bool GuildStore::saveArenaSlots(PlayerStore& players, std::uint32_t guild, const std::vector<ArenaSlot>& slots) {
    return players.run([&](sqlite3* db) {
        Statement clear(db, "DELETE FROM guild_arena_slots WHERE guild_index = ?");
        if (!clear.ready()) return false;
        clear.bind(1, guildKey(guild));
        if (clear.step() != SQLITE_DONE) return false;
        for (const ArenaSlot& entry : slots) {
            // A team and slot pair holds one entry, so when `slots` repeats a pair, the later
            // owner and roster id win.
            Statement insert(db,
                             "INSERT INTO guild_arena_slots VALUES (?, ?, ?, ?, ?) ON CONFLICT"
                             " (guild_index, team, slot) DO UPDATE SET owner = excluded.owner,"
                             " roster_id = excluded.roster_id");
            if (!insert.ready()) return false;
            insert.bind(1, guildKey(guild));
            insert.bind(2, static_cast<std::int64_t>(entry.team));
            insert.bind(3, static_cast<std::int64_t>(entry.slot));
            insert.bind(4, static_cast<std::int64_t>(entry.owner));
            insert.bind(5, static_cast<std::int64_t>(entry.rosterId));
            if (insert.step() != SQLITE_DONE) return false;
        }
        return true;
    });
}

std::pair<std::uint32_t, std::uint32_t> GuildStore::arenaHeroes(PlayerStore& players, std::uint32_t user) {
    // A slot without a row stays 0, so a player who has set one hero gets that hero and a 0.
    std::pair<std::uint32_t, std::uint32_t> found{0, 0};
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT slot, hero_id FROM guild_arena_heroes WHERE user_index = ?");
        if (!select.ready()) return false;
        select.bind(1, guildKey(user));
        while (select.step() == SQLITE_ROW) {
            // The conditional picks which half of the pair to assign: slot 0 goes to `first`, and
            // any other number to `second`. With hero 12 in slot 0 and hero 30 in slot 1 the
            // result is {12, 30}.
            const auto hero = static_cast<std::uint32_t>(select.integer(1));
            (select.integer(0) == 0 ? found.first : found.second) = hero;
        }
        return true;
    });
    return found;
}

// Sets the hero of one slot and leaves the other slot alone. The slot number is not checked here,
// so callers should keep to 0 and 1, the two places `arenaHeroes` can give back separately.
bool GuildStore::setArenaHero(PlayerStore& players, std::uint32_t user, std::uint32_t slot, std::uint32_t hero) {
    return players.run([&](sqlite3* db) {
        Statement upsert(db,
                         "INSERT INTO guild_arena_heroes VALUES (?, ?, ?) ON CONFLICT (user_index, slot)"
                         " DO UPDATE SET hero_id = excluded.hero_id");
        if (!upsert.ready()) return false;
        upsert.bind(1, guildKey(user));
        upsert.bind(2, static_cast<std::int64_t>(slot));
        upsert.bind(3, static_cast<std::int64_t>(hero));
        return upsert.step() == SQLITE_DONE;
    });
}
