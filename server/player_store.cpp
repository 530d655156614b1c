/*
 * Keeps the players' state in one SQLite file behind a single connection. open sets the connection
 * up and migrates the schema before it hands out a store; after that the accessors read and write
 * single rows, and run lends the connection to code with statements of its own. The connection and
 * the start values in start_ are shared state under mutex_: the public accessors lock it
 * themselves, while findLocked, execute and migrate leave that to their caller. setStartPosition
 * has to come before a player's first readResource, which copies the start values into the new
 * row.
 */
#include "player_store.h"

#include <sqlite3.h>

#include "sql_statement.h"

namespace {

// Version 0 is a file just created; each step brings it one version further.
constexpr const char* kMigrations[] = {
    "CREATE TABLE players ("
    " user_index INTEGER PRIMARY KEY AUTOINCREMENT,"
    " account_id TEXT NOT NULL UNIQUE,"
    " server INTEGER NOT NULL,"
    " nickname TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE team_members ("
    " user_index INTEGER NOT NULL,"
    " team TEXT NOT NULL,"
    " team_key INTEGER NOT NULL,"
    " member TEXT NOT NULL,"
    " position INTEGER NOT NULL,"
    " id INTEGER NOT NULL,"
    " PRIMARY KEY (user_index, team, team_key, member, position));"
    "CREATE TABLE team_names ("
    " user_index INTEGER NOT NULL,"
    " deck_index INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " PRIMARY KEY (user_index, deck_index));"
    "CREATE TABLE support_skills ("
    " user_index INTEGER NOT NULL,"
    " first INTEGER NOT NULL,"
    " second INTEGER NOT NULL,"
    " PRIMARY KEY (user_index, first))",
    // The start values are written by the server when it makes the row, not kept here.
    "CREATE TABLE player_resources ("
    " user_index INTEGER PRIMARY KEY REFERENCES players(user_index),"
    " login_token INTEGER NOT NULL, gold INTEGER NOT NULL, ruby INTEGER NOT NULL,"
    " account_level INTEGER NOT NULL, account_exp INTEGER NOT NULL,"
    " inventory_base INTEGER NOT NULL, inventory_extra INTEGER NOT NULL, storage_base INTEGER NOT NULL,"
    " attend_day INTEGER NOT NULL, field_dungeon_idx INTEGER NOT NULL,"
    " field_x INTEGER NOT NULL, field_y INTEGER NOT NULL, tutorial_step INTEGER NOT NULL,"
    " dungeon_free_count INTEGER NOT NULL, dungeon_paid_count INTEGER NOT NULL,"
    " overtime_ads_count INTEGER NOT NULL, overtime_ads_left INTEGER NOT NULL)",
    // Tiles, positions, timers and tutorials of the progress routes.
    "CREATE TABLE tiles ("
    " user_index INTEGER NOT NULL, x INTEGER NOT NULL, y INTEGER NOT NULL,"
    " state INTEGER NOT NULL DEFAULT 0, lap_time INTEGER NOT NULL DEFAULT 0,"
    " tier_1 INTEGER NOT NULL DEFAULT 0, tier_2 INTEGER NOT NULL DEFAULT 0, tier_3 INTEGER NOT NULL DEFAULT "
    "0,"
    " PRIMARY KEY (user_index, x, y));"
    "CREATE TABLE positions ("
    " user_index INTEGER PRIMARY KEY, dungeon INTEGER NOT NULL, x INTEGER NOT NULL, y INTEGER NOT NULL,"
    " hunt_x INTEGER NOT NULL DEFAULT 0, hunt_y INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE timers ("
    " user_index INTEGER NOT NULL, type INTEGER NOT NULL, use_count INTEGER NOT NULL,"
    " cool_time INTEGER NOT NULL, total_time INTEGER NOT NULL, PRIMARY KEY (user_index, type));"
    "CREATE TABLE tutorials (user_index INTEGER PRIMARY KEY, list TEXT NOT NULL)",
    // Quest progress by family (0 daily, 1 weekly, 2 monthly, 3 achievements) and the world-map
    // dungeons' entries, kills one byte per floor.
    "CREATE TABLE quest_progress ("
    " user_index INTEGER NOT NULL, family INTEGER NOT NULL, quest INTEGER NOT NULL,"
    " step INTEGER NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (user_index, family, quest));"
    "CREATE TABLE dungeon_entries ("
    " user_index INTEGER NOT NULL, dungeon INTEGER NOT NULL, state INTEGER NOT NULL,"
    " cleared INTEGER NOT NULL, kills BLOB NOT NULL, PRIMARY KEY (user_index, dungeon));"
    // Entries of the other dungeon contents (1 egg, 2 carrot, 3 relic defence, 4 monster park).
    "CREATE TABLE dungeon_counts ("
    " user_index INTEGER NOT NULL, content INTEGER NOT NULL, free_used INTEGER NOT NULL,"
    " paid_made INTEGER NOT NULL, PRIMARY KEY (user_index, content))",
    // The collection routes: pieces with their options, items, recipe progress, heroes, costumes and
    // portraits; and the teams' texts and the team each content uses.
    "CREATE TABLE equipment ("
    " user_index INTEGER NOT NULL, unique_id INTEGER NOT NULL, position INTEGER NOT NULL,"
    " equip_index INTEGER NOT NULL, grade INTEGER NOT NULL, rare_level INTEGER NOT NULL,"
    " reinforce_level INTEGER NOT NULL, socket TEXT NOT NULL, locked INTEGER NOT NULL DEFAULT 0,"
    " storage INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_index, unique_id));"
    "CREATE TABLE equipment_options ("
    " user_index INTEGER NOT NULL, unique_id INTEGER NOT NULL, slot INTEGER NOT NULL,"
    " kind INTEGER NOT NULL, value REAL NOT NULL, PRIMARY KEY (user_index, unique_id, slot));"
    "CREATE TABLE items ("
    " user_index INTEGER NOT NULL, type INTEGER NOT NULL, item_index INTEGER NOT NULL, count INTEGER NOT NULL,"
    " PRIMARY KEY (user_index, item_index));"
    "CREATE TABLE recipe_progress ("
    " user_index INTEGER NOT NULL, output_index INTEGER NOT NULL, count INTEGER NOT NULL,"
    " PRIMARY KEY (user_index, output_index));"
    "CREATE TABLE heroes ("
    " user_index INTEGER NOT NULL, hero_id INTEGER NOT NULL, level INTEGER NOT NULL DEFAULT 0,"
    " evolution INTEGER NOT NULL DEFAULT 0, piece INTEGER NOT NULL DEFAULT 0,"
    " reinforce INTEGER NOT NULL DEFAULT 0, costume INTEGER NOT NULL DEFAULT 0,"
    " support_skill INTEGER NOT NULL DEFAULT 1, artifact_level INTEGER NOT NULL DEFAULT 0,"
    " legend INTEGER NOT NULL DEFAULT 0, legend_acquired INTEGER NOT NULL DEFAULT 0,"
    " star REAL NOT NULL DEFAULT 0, PRIMARY KEY (user_index, hero_id));"
    "CREATE TABLE costumes ("
    " user_index INTEGER NOT NULL, costume_index INTEGER NOT NULL, level INTEGER NOT NULL,"
    " owned INTEGER NOT NULL, rental_seconds INTEGER NOT NULL, PRIMARY KEY (user_index, costume_index));"
    "CREATE TABLE portraits ("
    " user_index INTEGER NOT NULL, portrait INTEGER NOT NULL, worn INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (user_index, portrait));"
    "CREATE TABLE team_texts ("
    " user_index INTEGER NOT NULL, team TEXT NOT NULL, team_key INTEGER NOT NULL, kind TEXT NOT NULL,"
    " text TEXT NOT NULL, PRIMARY KEY (user_index, team, team_key, kind));"
    "CREATE TABLE content_decks ("
    " user_index INTEGER NOT NULL, slot_type INTEGER NOT NULL, deck_index INTEGER NOT NULL,"
    " PRIMARY KEY (user_index, slot_type))",
    // The growth, storage and crafting routes: the team wearing a piece (worn_deck -1 while none
    // does), a recipe's crafting exp and the storage expansions bought.
    "ALTER TABLE equipment ADD COLUMN worn_deck INTEGER NOT NULL DEFAULT -1;"
    "ALTER TABLE equipment ADD COLUMN worn_hero INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE recipe_progress ADD COLUMN current_exp INTEGER NOT NULL DEFAULT 0;"
    "CREATE TABLE storage_expansions (user_index INTEGER PRIMARY KEY, count INTEGER NOT NULL)",
    // Pets, creatures, their seals and the teams' reported battle power.
    "CREATE TABLE pets ("
    " user_index INTEGER NOT NULL, pet_index INTEGER NOT NULL, evolution INTEGER NOT NULL DEFAULT 0,"
    " pieces INTEGER NOT NULL DEFAULT 0, skill_2 INTEGER NOT NULL DEFAULT 0,"
    " skill_3 INTEGER NOT NULL DEFAULT 0, skill_4 INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (user_index, pet_index));"
    "CREATE TABLE creatures ("
    " user_index INTEGER NOT NULL, monster_index INTEGER NOT NULL, level INTEGER NOT NULL DEFAULT 0,"
    " evolution INTEGER NOT NULL DEFAULT 0, reinforce INTEGER NOT NULL DEFAULT 0,"
    " pieces INTEGER NOT NULL DEFAULT 0, passive_1 INTEGER NOT NULL DEFAULT 0,"
    " passive_2 INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_index, monster_index));"
    "CREATE TABLE creature_seals ("
    " user_index INTEGER NOT NULL, monster_index INTEGER NOT NULL, seal INTEGER NOT NULL,"
    " level INTEGER NOT NULL, PRIMARY KEY (user_index, monster_index, seal));"
    "CREATE TABLE battle_powers ("
    " user_index INTEGER NOT NULL, deck_index INTEGER NOT NULL, position INTEGER NOT NULL,"
    " power INTEGER NOT NULL, PRIMARY KEY (user_index, deck_index, position))",
    // The event games and event dungeons: named numbers and marks of up to three numbers a kind.
    "CREATE TABLE event_values ("
    " user_index INTEGER NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (user_index, name));"
    "CREATE TABLE event_marks ("
    " user_index INTEGER NOT NULL, kind TEXT NOT NULL, a INTEGER NOT NULL, b INTEGER NOT NULL,"
    " c INTEGER NOT NULL, PRIMARY KEY (user_index, kind, a, b, c))",
    // Arena boards, pass mission progress, chapter pass rewards, redeemed coupons and the event
    // quests whose reward was taken.
    "CREATE TABLE arena_boards ("
    " user_index INTEGER NOT NULL, kind INTEGER NOT NULL, position INTEGER NOT NULL, slot INTEGER NOT NULL,"
    " PRIMARY KEY (user_index, kind, position));"
    "CREATE TABLE pass_missions ("
    " user_index INTEGER NOT NULL, pass_kind INTEGER NOT NULL, pass_index INTEGER NOT NULL,"
    " mission_order INTEGER NOT NULL, current_count INTEGER NOT NULL DEFAULT 0,"
    " rewarded INTEGER NOT NULL DEFAULT 0, pass_rewarded INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (user_index, pass_kind, pass_index, mission_order));"
    "CREATE TABLE chapter_pass_rewards ("
    " user_index INTEGER NOT NULL, pass_kind INTEGER NOT NULL, mission_order INTEGER NOT NULL,"
    " PRIMARY KEY (user_index, pass_kind, mission_order));"
    "CREATE TABLE redeemed_coupons ("
    " user_index INTEGER NOT NULL, code TEXT NOT NULL, PRIMARY KEY (user_index, code));"
    "CREATE TABLE event_quest_rewards ("
    " user_index INTEGER NOT NULL, event_type INTEGER NOT NULL, quest_index INTEGER NOT NULL,"
    " PRIMARY KEY (user_index, event_type, quest_index))",
    // Posts, taken town quests and their givers' offers, shop lines sold out and check-ins.
    "CREATE TABLE mailboxes (user_index INTEGER PRIMARY KEY);"
    "CREATE TABLE posts ("
    " user_index INTEGER NOT NULL, post_index INTEGER NOT NULL, message TEXT NOT NULL,"
    " received INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_index, post_index));"
    "CREATE TABLE post_rewards ("
    " user_index INTEGER NOT NULL, post_index INTEGER NOT NULL, slot INTEGER NOT NULL, type INTEGER NOT NULL,"
    " idx INTEGER NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (user_index, post_index, slot));"
    "CREATE TABLE town_quests ("
    " user_index INTEGER NOT NULL, town INTEGER NOT NULL, npc INTEGER NOT NULL, quest INTEGER NOT NULL,"
    " count INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_index, town, npc, quest));"
    "CREATE TABLE town_quests_done ("
    " user_index INTEGER NOT NULL, town INTEGER NOT NULL, npc INTEGER NOT NULL, quest INTEGER NOT NULL,"
    " PRIMARY KEY (user_index, town, npc, quest));"
    "CREATE TABLE town_quest_days (user_index INTEGER PRIMARY KEY, finished INTEGER NOT NULL);"
    "CREATE TABLE npc_offers ("
    " user_index INTEGER NOT NULL, town INTEGER NOT NULL, npc INTEGER NOT NULL, paid INTEGER NOT NULL,"
    " PRIMARY KEY (user_index, town, npc));"
    "CREATE TABLE shop_sold ("
    " user_index INTEGER NOT NULL, shop_type INTEGER NOT NULL, town INTEGER NOT NULL, npc INTEGER NOT NULL,"
    " line INTEGER NOT NULL, PRIMARY KEY (user_index, shop_type, town, npc, line));"
    "CREATE TABLE attendance ("
    " user_index INTEGER PRIMARY KEY, day INTEGER NOT NULL, taken INTEGER NOT NULL, first_day INTEGER NOT NULL,"
    " first_taken INTEGER NOT NULL)",
    // The story quest, packages, shop rows, offers and pay-backs: values per kind and key.
    "CREATE TABLE player_counters ("
    " user_index INTEGER NOT NULL, kind TEXT NOT NULL, key INTEGER NOT NULL, value INTEGER NOT NULL,"
    " PRIMARY KEY (user_index, kind, key))",
    // Guilds, their members, quests and raids, and the players' guild-arena boards.
    "CREATE TABLE guilds (guild_index INTEGER PRIMARY KEY, name TEXT NOT NULL);"
    "CREATE TABLE guild_members ("
    " user_index INTEGER PRIMARY KEY, guild_index INTEGER NOT NULL, grade INTEGER NOT NULL DEFAULT 0,"
    " join_time INTEGER NOT NULL DEFAULT 0, quests_today INTEGER NOT NULL DEFAULT 0,"
    " raid_entries INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE guild_quests ("
    " guild_index INTEGER NOT NULL, quest_index INTEGER NOT NULL, count INTEGER NOT NULL DEFAULT 0,"
    " completed INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (guild_index, quest_index));"
    "CREATE TABLE guild_raids (guild_index INTEGER PRIMARY KEY, raid_level INTEGER NOT NULL);"
    "CREATE TABLE guild_raid_bosses ("
    " guild_index INTEGER NOT NULL, tile INTEGER NOT NULL, health INTEGER NOT NULL,"
    " PRIMARY KEY (guild_index, tile));"
    "CREATE TABLE guild_arena_boards ("
    " user_index INTEGER NOT NULL, team INTEGER NOT NULL, cell INTEGER NOT NULL, slot INTEGER NOT NULL,"
    " PRIMARY KEY (user_index, team, cell))",
    // Players' comments on heroes, one per player and hero, and who liked which.
    "CREATE TABLE hero_comments ("
    " comment_id INTEGER PRIMARY KEY AUTOINCREMENT, user_index INTEGER NOT NULL, hero_id INTEGER NOT NULL,"
    " text TEXT NOT NULL, rating REAL NOT NULL, likes INTEGER NOT NULL DEFAULT 0, written TEXT NOT NULL,"
    " UNIQUE (user_index, hero_id));"
    "CREATE TABLE comment_likes ("
    " user_index INTEGER NOT NULL, comment_id INTEGER NOT NULL, PRIMARY KEY (user_index, comment_id))",
    // The guilds' guild-arena teams and the two heroes each member offers the guild for them.
    "CREATE TABLE guild_arena_slots ("
    " guild_index INTEGER NOT NULL, team INTEGER NOT NULL, slot INTEGER NOT NULL, owner INTEGER NOT NULL,"
    " roster_id INTEGER NOT NULL, PRIMARY KEY (guild_index, team, slot));"
    "CREATE TABLE guild_arena_heroes ("
    " user_index INTEGER NOT NULL, slot INTEGER NOT NULL, hero_id INTEGER NOT NULL,"
    " PRIMARY KEY (user_index, slot))",
    // Dungeons closed to a player: a move into one is refused and the position stays.
    "CREATE TABLE closed_dungeons ("
    " user_index INTEGER NOT NULL, dungeon INTEGER NOT NULL, PRIMARY KEY (user_index, dungeon))",
    // Each player's standing in each arena kind, as the finished matches leave it.
    "CREATE TABLE arena_standings ("
    " user_index INTEGER NOT NULL, kind INTEGER NOT NULL, score INTEGER NOT NULL, grade INTEGER NOT NULL,"
    " tickets INTEGER NOT NULL, record_1 INTEGER NOT NULL, record_2 INTEGER NOT NULL, record_3 INTEGER NOT NULL,"
    " PRIMARY KEY (user_index, kind))",
    // What a founder chooses for a new guild, and how many members it takes; a guild without a row
    // has no emblem, join type 0 and the default limit.
    "CREATE TABLE guild_details ("
    " guild_index INTEGER PRIMARY KEY, logo_edge INTEGER NOT NULL, logo_background INTEGER NOT NULL,"
    " logo_symbol INTEGER NOT NULL, exp INTEGER NOT NULL DEFAULT 0, join_type INTEGER NOT NULL DEFAULT 0,"
    " member_max INTEGER NOT NULL)",
    // A guild's notice and memo board, and its members' statistics.
    "CREATE TABLE guild_notices (guild_index INTEGER PRIMARY KEY, notice TEXT NOT NULL);"
    "CREATE TABLE guild_memos ("
    " memo_index INTEGER PRIMARY KEY AUTOINCREMENT, guild_index INTEGER NOT NULL, writer INTEGER NOT NULL,"
    " text TEXT NOT NULL, written TEXT NOT NULL);"
    "CREATE TABLE guild_member_stats ("
    " user_index INTEGER PRIMARY KEY, contribution INTEGER NOT NULL DEFAULT 0, donate INTEGER NOT NULL DEFAULT 0,"
    " attend INTEGER NOT NULL DEFAULT 0, invest INTEGER NOT NULL DEFAULT 0,"
    " week_contribution INTEGER NOT NULL DEFAULT 0, week_donate INTEGER NOT NULL DEFAULT 0,"
    " week_attend INTEGER NOT NULL DEFAULT 0, week_invest INTEGER NOT NULL DEFAULT 0)",
};
// The index of a step is the schema version it starts from, so a new step needs kSchemaVersion
// raised with it or the build stops here. A file that has passed a step does not run it again: an
// edit to an old entry would reach new files only, so changes to existing tables go into a further
// entry at the end, as the ALTER TABLE lines do.
static_assert(std::size(kMigrations) == PlayerStore::kSchemaVersion);

}  // namespace

// Takes over the connection, which may be null or only half opened when sqlite3_open_v2 failed;
// open checks for that before anyone else sees the store.
PlayerStore::PlayerStore(sqlite3* db) : db_(db) {}

// Closing a null handle does nothing, so a store around a failed open can be destroyed as well.
// sqlite3_close refuses with SQLITE_BUSY while prepared statements are left on the connection, so
// no Statement may outlive the store.
PlayerStore::~PlayerStore() { sqlite3_close(db_); }

std::unique_ptr<PlayerStore> PlayerStore::open(const std::filesystem::path& file, std::string& error) {
    sqlite3* db = nullptr;
    // The file is created when it is missing, but not the folders above it. SQLITE_OPEN_FULLMUTEX
    // makes single SQLite calls on the connection serialized; mutex_ is still needed to keep a
    // bind, step and read sequence together.
    const int opened = sqlite3_open_v2(
        file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    // SQLite can return a handle even when opening fails, and that handle has to be closed too.
    // Wrapping it before the check leaves this to the destructor on every early return below.
    std::unique_ptr<PlayerStore> store(new PlayerStore(db));
    if (opened != SQLITE_OK) {
        // The reason is read from the handle while the store still holds it open; a null handle,
        // which SQLite leaves when it cannot allocate one, has no message to ask for.
        error = file.string() + ": " + (db != nullptr ? sqlite3_errmsg(db) : "cannot open");
        return nullptr;
    }
    // Another server on the same file waits for a writer instead of failing at once.
    sqlite3_busy_timeout(db, 2000);
    // Every request commits, and a rollback journal syncs the disk several times per commit: with a
    // write-ahead log a commit is one append, still whole after the server dies.
    if (!store->execute("PRAGMA journal_mode=WAL", error) || !store->execute("PRAGMA synchronous=NORMAL", error)) {
        error = file.string() + ": " + error;
        return nullptr;
    }
    // No other thread can know the store yet, which is why migrate and execute work here without
    // mutex_.
    if (!store->migrate(error)) {
        error = file.string() + ": " + error;
        return nullptr;
    }
    return store;
}

// Holds mutex_ for the whole of `work`, so its statements do not mix with those of other threads,
// and passes its answer on unchanged. The lock is no transaction: each statement commits by itself
// unless `work` issues BEGIN and COMMIT, and an answer of false undoes nothing. `work` should keep
// to the connection it is given, because the store's own methods lock the same mutex_, and should
// not keep the pointer after it returns.
bool PlayerStore::run(const std::function<bool(sqlite3*)>& work) {
    std::lock_guard lock(mutex_);
    return work(db_);
}

// Runs SQL text that may hold several statements, as most migration steps do. SQLite stops at the
// first one that fails and the ones before it stay in effect, so a caller that needs all or
// nothing opens a transaction first. Result rows are dropped, and `error` is written only on
// failure.
bool PlayerStore::execute(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    // The message belongs to SQLite's allocator: it is copied into `error` first and then released
    // with sqlite3_free, which accepts null.
    error = message != nullptr ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

// Brings the file from its stored version to kSchemaVersion in one transaction, so it ends with
// all of the lacking steps or with none. A file already at kSchemaVersion passes through without
// running a step.
bool PlayerStore::migrate(std::string& error) {
    // IMMEDIATE takes the write lock before the version is read. When two servers open one file
    // together, the second waits here, then reads the version the first has committed and does not
    // create the same tables again. If BEGIN itself fails there is no transaction to roll back.
    if (!execute("BEGIN IMMEDIATE", error)) return false;
    Statement read(db_, "PRAGMA user_version");
    // user_version is an integer in the database header that SQLite sets to 0 in a new file. A
    // failed read becomes -1, so the range check below turns it away together with negative
    // numbers.
    const int version = read.ready() && read.step() == SQLITE_ROW ? static_cast<int>(read.integer(0)) : -1;
    // A higher version means tables this build does not know, so the file is refused rather than
    // used; the steps only lead upwards.
    if (version < 0 || version > kSchemaVersion) {
        // The rollback comes before the message is set, because execute would overwrite `error` if
        // the rollback failed.
        execute("ROLLBACK", error);
        error = version < 0 ? "not a player store"
                            : "written by a newer server (schema " + std::to_string(version) + ")";
        return false;
    }
    // The version doubles as the index of the next step: a file at version 3 has players, teams
    // and resources, and goes on with kMigrations[3], which creates tiles, positions, timers and
    // tutorials.
    for (int step = version; step < kSchemaVersion; ++step) {
        if (!execute(kMigrations[step], error)) {
            std::string ignored;
            // A failing rollback reports into a string of its own, so the caller still gets the
            // error of the step that broke.
            execute("ROLLBACK", ignored);
            return false;
        }
    }
    // The pragma takes no bound value; the number is this build's own constant.
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
    // The new version is written inside the same transaction as the tables. If the server dies
    // before COMMIT, the file keeps its old number and its old tables, and the next open runs the
    // same steps again. A failed COMMIT can leave the transaction open, hence the rollback after
    // it.
    if (!execute(setVersion.c_str(), error) || !execute("COMMIT", error)) {
        std::string ignored;
        execute("ROLLBACK", ignored);
        return false;
    }
    return true;
}

// The caller must hold mutex_; this lets createAccount and readResource look the account up inside
// the lock they already have. account_id is UNIQUE, so one step is enough. An unknown account and
// a failed statement both come back empty.
std::optional<PlayerAccount> PlayerStore::findLocked(std::string_view accountId) {
    Statement query(db_,
                    "SELECT user_index, account_id, server, nickname FROM players WHERE account_id = ?1");
    if (!query.ready()) return std::nullopt;
    query.bind(1, accountId);
    if (query.step() != SQLITE_ROW) return std::nullopt;
    // Column numbers follow the SELECT list from 0: user_index, account_id, server, nickname. A
    // change to that list has to be made here as well.
    return PlayerAccount{static_cast<std::uint32_t>(query.integer(0)), query.text(1),
                         static_cast<std::uint32_t>(query.integer(2)), query.text(3)};
}

// Empty does not prove that the account is missing, since a query that could not run looks the
// same.
std::optional<PlayerAccount> PlayerStore::find(std::string_view accountId) {
    std::lock_guard lock(mutex_);
    return findLocked(accountId);
}

// Creates the account or returns the one that exists, so a repeated call does no harm. For an
// existing account the server argument is ignored: created with server 1 and called again with 2,
// it comes back with server 1.
std::optional<PlayerAccount> PlayerStore::createAccount(std::string_view accountId, std::uint32_t server) {
    std::lock_guard lock(mutex_);
    Statement insert(
        db_, "INSERT INTO players (account_id, server) VALUES (?1, ?2) ON CONFLICT(account_id) DO NOTHING");
    if (!insert.ready()) return std::nullopt;
    insert.bind(1, accountId);
    insert.bind(2, static_cast<std::int64_t>(server));
    // A conflict also ends in SQLITE_DONE, because DO NOTHING skips the row without an error; any
    // other result is a real failure.
    if (insert.step() != SQLITE_DONE) return std::nullopt;
    // Reading the row back supplies what the insert did not pass in: the user_index that SQLite
    // assigned and the default empty nickname, or the stored values of the older account. Assigned
    // indexes start at 1, which leaves 0 free to mean no player, as the player routes treat it.
    return findLocked(accountId);
}

// Nicknames carry no UNIQUE constraint, so two accounts may hold the same one as far as this table
// goes.
bool PlayerStore::setNickname(std::string_view accountId, std::string_view nickname) {
    std::lock_guard lock(mutex_);
    Statement update(db_, "UPDATE players SET nickname = ?2 WHERE account_id = ?1");
    if (!update.ready()) return false;
    update.bind(1, accountId);
    update.bind(2, nickname);
    // An UPDATE that matches no row still ends in SQLITE_DONE; the change count is what tells an
    // unknown account from a known one. SQLite counts matched rows, so storing the same nickname
    // again is still 1 and true. The count belongs to the connection's latest write and has to be
    // read under the same lock.
    return update.step() == SQLITE_DONE && sqlite3_changes(db_) == 1;
}

// False stands for an unknown index and for a query that failed.
bool PlayerStore::hasUser(std::uint32_t userIndex) {
    std::lock_guard lock(mutex_);
    Statement query(db_, "SELECT 1 FROM players WHERE user_index = ?1");
    if (!query.ready()) return false;
    query.bind(1, static_cast<std::int64_t>(userIndex));
    return query.step() == SQLITE_ROW;
}

// The empty string has three sources: no such player, a failed query, or a player who has not
// chosen a name, since the column defaults to ''. A caller that must tell them apart can ask
// hasUser.
std::string PlayerStore::nickname(std::uint32_t userIndex) {
    std::lock_guard lock(mutex_);
    Statement query(db_, "SELECT nickname FROM players WHERE user_index = ?1");
    if (!query.ready()) return {};
    query.bind(1, static_cast<std::int64_t>(userIndex));
    return query.step() == SQLITE_ROW ? query.text(0) : std::string();
}

// Looks up the id at one place of a team. The five bound values are the table's whole primary key,
// so at most one row can match. 0 is the answer for a place without a row, for a failed query and
// for a stored 0 alike.
std::int64_t PlayerStore::teamMember(std::uint32_t userIndex, const TeamPlace& place) {
    std::lock_guard lock(mutex_);
    Statement query(db_,
                    "SELECT id FROM team_members WHERE user_index = ?1 AND team = ?2 AND team_key = ?3"
                    " AND member = ?4 AND position = ?5");
    if (!query.ready()) return 0;
    query.bind(1, static_cast<std::int64_t>(userIndex));
    query.bind(2, place.team);
    query.bind(3, place.teamKey);
    query.bind(4, place.member);
    query.bind(5, place.position);
    return query.step() == SQLITE_ROW ? query.integer(0) : 0;
}

// Puts an id at a place, replacing the one there: storing 12 and then 15 at the same place leaves
// one row with 15. A place is emptied by storing 0, which teamMember reads like a place without a
// row. Only the place is unique, so the same id can stand at two positions, and the user index is
// not checked against players.
bool PlayerStore::setTeamMember(std::uint32_t userIndex, const TeamPlace& place, std::int64_t id) {
    std::lock_guard lock(mutex_);
    // `excluded` names the row that the insert tried to add. The conflict columns must be exactly
    // those of a unique key of the table, here its primary key, or SQLite refuses to prepare the
    // statement.
    Statement upsert(
        db_,
        "INSERT INTO team_members (user_index, team, team_key, member, position, id)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
        " ON CONFLICT(user_index, team, team_key, member, position) DO UPDATE SET id = excluded.id");
    if (!upsert.ready()) return false;
    upsert.bind(1, static_cast<std::int64_t>(userIndex));
    upsert.bind(2, place.team);
    upsert.bind(3, place.teamKey);
    upsert.bind(4, place.member);
    upsert.bind(5, place.position);
    upsert.bind(6, id);
    return upsert.step() == SQLITE_DONE;
}

// Keeps one name per player and deck index; a later name replaces the earlier one. The text is
// bound as a value, so quotes in a player's input cannot alter the SQL.
bool PlayerStore::setDeckName(std::uint32_t userIndex, std::int64_t deckIndex, std::string_view name) {
    std::lock_guard lock(mutex_);
    Statement upsert(db_,
                     "INSERT INTO team_names (user_index, deck_index, name) VALUES (?1, ?2, ?3)"
                     " ON CONFLICT(user_index, deck_index) DO UPDATE SET name = excluded.name");
    if (!upsert.ready()) return false;
    upsert.bind(1, static_cast<std::int64_t>(userIndex));
    upsert.bind(2, deckIndex);
    upsert.bind(3, name);
    return upsert.step() == SQLITE_DONE;
}

// The key is the player and `first`: storing (1, 5) and then (1, 9) leaves a single row with 9,
// while (2, 5) adds another row beside it.
bool PlayerStore::setSupportSkill(std::uint32_t userIndex, std::int64_t first, std::int64_t second) {
    std::lock_guard lock(mutex_);
    Statement upsert(db_,
                     "INSERT INTO support_skills (user_index, first, second) VALUES (?1, ?2, ?3)"
                     " ON CONFLICT(user_index, first) DO UPDATE SET second = excluded.second");
    if (!upsert.ready()) return false;
    upsert.bind(1, static_cast<std::int64_t>(userIndex));
    upsert.bind(2, first);
    upsert.bind(3, second);
    return upsert.step() == SQLITE_DONE;
}

// Changes only what later rows start with; players who already have a resource row keep their
// stored position. The values live in memory and not in the file, so they have to be set again
// after each server start. The lock is there because readResource copies start_ on other threads.
void PlayerStore::setStartPosition(std::int32_t dungeon, std::int32_t x, std::int32_t y) {
    std::lock_guard lock(mutex_);
    start_.fieldDungeonIdx = dungeon;
    start_.fieldX = x;
    start_.fieldY = y;
}

// More than a read: it records the login token on each call and creates the player's resource row
// on the first. An unknown account returns empty before anything is written. The lock covers
// lookup, write and read, so the result shows the row as this call left it with regard to other
// threads of this store.
std::optional<PlayerResource> PlayerStore::readResource(std::string_view accountId, std::int32_t loginToken) {
    std::lock_guard lock(mutex_);
    const std::optional<PlayerAccount> account = findLocked(accountId);
    if (!account) return std::nullopt;
    const PlayerResource start = start_;
    // On a returning player only the token is updated. With a start gold of 500 and 120 left in
    // the row, a new login keeps the 120 and stores its token; the other start values that were
    // bound go unused.
    Statement insert(
        db_,
        "INSERT INTO player_resources (user_index, login_token, gold, ruby, account_level,"
        " account_exp, inventory_base, inventory_extra, storage_base, attend_day,"
        " field_dungeon_idx, field_x, field_y, tutorial_step, dungeon_free_count,"
        " dungeon_paid_count, overtime_ads_count, overtime_ads_left)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18)"
        " ON CONFLICT(user_index) DO UPDATE SET login_token = excluded.login_token");
    if (!insert.ready()) return std::nullopt;
    // The order must match both the column list above and ?1 to ?18. The values are all integers,
    // so a swapped pair would compile and be stored in the wrong columns without an error.
    const std::int64_t values[] = {account->userIndex,
                                   loginToken,
                                   start.gold,
                                   start.ruby,
                                   start.accountLevel,
                                   start.accountExp,
                                   start.inventoryBase,
                                   start.inventoryExtra,
                                   start.storageBase,
                                   start.attendDay,
                                   start.fieldDungeonIdx,
                                   start.fieldX,
                                   start.fieldY,
                                   start.tutorialStep,
                                   start.dungeonFreeCount,
                                   start.dungeonPaidCount,
                                   start.overtimeAdsCount,
                                   start.overtimeAdsLeft};
    // SQL parameters count from 1 and the array from 0: values[0], the user index, goes to ?1 and
    // values[17] to ?18.
    for (int column = 0; column < static_cast<int>(std::size(values)); ++column)
        insert.bind(column + 1, values[column]);
    if (insert.step() != SQLITE_DONE) return std::nullopt;

    // The row is read back instead of being answered from `start`, because a returning player's
    // stored values differ from the start values.
    Statement query(db_,
                    "SELECT login_token, gold, ruby, account_level, account_exp, inventory_base,"
                    " inventory_extra, storage_base, attend_day, field_dungeon_idx, field_x, field_y,"
                    " tutorial_step, dungeon_free_count, dungeon_paid_count, overtime_ads_count,"
                    " overtime_ads_left FROM player_resources WHERE user_index = ?1");
    if (!query.ready()) return std::nullopt;
    query.bind(1, static_cast<std::int64_t>(account->userIndex));
    if (query.step() != SQLITE_ROW) return std::nullopt;
    // Columns count from 0 and this SELECT leaves out user_index, so the numbers below differ from
    // the insert's: gold is column 1 here but ?3 there. New columns are best added at the end of
    // the list, which leaves the existing numbers as they are.
    const auto int32At = [&query](int column) { return static_cast<std::int32_t>(query.integer(column)); };
    // SQLite hands out 64-bit integers. Gold may be as high as 4294967295, the top that
    // player_account::store allows, which fits unsigned but would turn into -1 through int32At.
    const auto uint32At = [&query](int column) { return static_cast<std::uint32_t>(query.integer(column)); };
    PlayerResource resource;
    resource.account = *account;
    resource.loginToken = int32At(0);
    resource.gold = uint32At(1);
    resource.ruby = uint32At(2);
    resource.accountLevel = int32At(3);
    resource.accountExp = int32At(4);
    resource.inventoryBase = int32At(5);
    resource.inventoryExtra = int32At(6);
    resource.storageBase = int32At(7);
    resource.attendDay = int32At(8);
    resource.fieldDungeonIdx = int32At(9);
    resource.fieldX = int32At(10);
    resource.fieldY = int32At(11);
    resource.tutorialStep = int32At(12);
    resource.dungeonFreeCount = uint32At(13);
    resource.dungeonPaidCount = uint32At(14);
    resource.overtimeAdsCount = uint32At(15);
    resource.overtimeAdsLeft = uint32At(16);
    return resource;
}
