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
};
static_assert(std::size(kMigrations) == PlayerStore::kSchemaVersion);

}  // namespace

PlayerStore::PlayerStore(sqlite3* db) : db_(db) {}

PlayerStore::~PlayerStore() { sqlite3_close(db_); }

std::unique_ptr<PlayerStore> PlayerStore::open(const std::filesystem::path& file, std::string& error) {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(
        file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    std::unique_ptr<PlayerStore> store(new PlayerStore(db));
    if (opened != SQLITE_OK) {
        error = file.string() + ": " + (db != nullptr ? sqlite3_errmsg(db) : "cannot open");
        return nullptr;
    }
    // Another server on the same file waits for a writer instead of failing at once.
    sqlite3_busy_timeout(db, 2000);
    if (!store->migrate(error)) {
        error = file.string() + ": " + error;
        return nullptr;
    }
    return store;
}

bool PlayerStore::run(const std::function<bool(sqlite3*)>& work) {
    std::lock_guard lock(mutex_);
    return work(db_);
}

bool PlayerStore::execute(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message != nullptr ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

bool PlayerStore::migrate(std::string& error) {
    if (!execute("BEGIN IMMEDIATE", error)) return false;
    Statement read(db_, "PRAGMA user_version");
    const int version = read.ready() && read.step() == SQLITE_ROW ? static_cast<int>(read.integer(0)) : -1;
    if (version < 0 || version > kSchemaVersion) {
        execute("ROLLBACK", error);
        error = version < 0 ? "not a player store"
                            : "written by a newer server (schema " + std::to_string(version) + ")";
        return false;
    }
    for (int step = version; step < kSchemaVersion; ++step) {
        if (!execute(kMigrations[step], error)) {
            std::string ignored;
            execute("ROLLBACK", ignored);
            return false;
        }
    }
    // The pragma takes no bound value; the number is this build's own constant.
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
    if (!execute(setVersion.c_str(), error) || !execute("COMMIT", error)) {
        std::string ignored;
        execute("ROLLBACK", ignored);
        return false;
    }
    return true;
}

std::optional<PlayerAccount> PlayerStore::findLocked(std::string_view accountId) {
    Statement query(db_,
                    "SELECT user_index, account_id, server, nickname FROM players WHERE account_id = ?1");
    if (!query.ready()) return std::nullopt;
    query.bind(1, accountId);
    if (query.step() != SQLITE_ROW) return std::nullopt;
    return PlayerAccount{static_cast<std::uint32_t>(query.integer(0)), query.text(1),
                         static_cast<std::uint32_t>(query.integer(2)), query.text(3)};
}

std::optional<PlayerAccount> PlayerStore::find(std::string_view accountId) {
    std::lock_guard lock(mutex_);
    return findLocked(accountId);
}

std::optional<PlayerAccount> PlayerStore::createAccount(std::string_view accountId, std::uint32_t server) {
    std::lock_guard lock(mutex_);
    Statement insert(
        db_, "INSERT INTO players (account_id, server) VALUES (?1, ?2) ON CONFLICT(account_id) DO NOTHING");
    if (!insert.ready()) return std::nullopt;
    insert.bind(1, accountId);
    insert.bind(2, static_cast<std::int64_t>(server));
    if (insert.step() != SQLITE_DONE) return std::nullopt;
    return findLocked(accountId);
}

bool PlayerStore::setNickname(std::string_view accountId, std::string_view nickname) {
    std::lock_guard lock(mutex_);
    Statement update(db_, "UPDATE players SET nickname = ?2 WHERE account_id = ?1");
    if (!update.ready()) return false;
    update.bind(1, accountId);
    update.bind(2, nickname);
    return update.step() == SQLITE_DONE && sqlite3_changes(db_) == 1;
}
