#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// One account of the local server.
struct PlayerAccount {
    std::uint32_t userIndex = 0;
    std::string accountId;
    std::uint32_t server = 0;
    std::string nickname;  // empty until the character is created
};

// What the resource read answers of an account. A new account starts from these values.
struct PlayerResource {
    PlayerAccount account;
    std::int32_t loginToken = 0;
    std::uint32_t gold = 0;
    std::uint32_t ruby = 0;
    std::int32_t accountLevel = 1;
    std::int32_t accountExp = 0;
    std::int32_t inventoryBase = 100;
    std::int32_t inventoryExtra = 0;
    std::int32_t storageBase = 100;
    std::int32_t attendDay = 0;
    std::int32_t fieldDungeonIdx = 1;
    std::int32_t fieldX = 30;
    std::int32_t fieldY = 20;
    std::int32_t tutorialStep = 0;
    std::uint32_t dungeonFreeCount = 0;
    std::uint32_t dungeonPaidCount = 0;
    std::uint32_t overtimeAdsCount = 0;
    std::uint32_t overtimeAdsLeft = 0;
};

// One place of a player's teams: a content's team by slot type ("slot") or a saved team by deck
// index ("deck"); the member kind ("hero", "supporter", "pet", "zuvuvor") and its 1-based position.
struct TeamPlace {
    std::string team;
    std::int64_t teamKey = 0;
    std::string member;
    std::int64_t position = 0;
};

// The players of the local server, in an SQLite file that outlives the server. The file's schema
// carries its version, so a later server can bring an older file up to date. Every statement is
// prepared with bound values; nothing a client sends becomes SQL text. Safe from any thread.
class PlayerStore {
public:
    // Schema version of the files this server writes.
    static constexpr int kSchemaVersion = 19;

    // Creates the file with its tables on first use. Empty, with the reason in error, when the file
    // cannot be opened or was written by a newer server.
    static std::unique_ptr<PlayerStore> open(const std::filesystem::path& file, std::string& error);
    ~PlayerStore();
    PlayerStore(const PlayerStore&) = delete;
    PlayerStore& operator=(const PlayerStore&) = delete;

    std::optional<PlayerAccount> find(std::string_view accountId);
    // The account, created on the server first named for it.
    std::optional<PlayerAccount> createAccount(std::string_view accountId, std::uint32_t server);
    // False when there is no such account.
    bool setNickname(std::string_view accountId, std::string_view nickname);
    // The account's resource record, made with the start values on its first read, with loginToken
    // stored as the account's token from now on. Empty when there is no such account.
    std::optional<PlayerResource> readResource(std::string_view accountId, std::int32_t loginToken);
    // Where accounts whose record is made from now on stand; records made before keep theirs.
    void setStartPosition(std::int32_t dungeon, std::int32_t x, std::int32_t y);

    bool hasUser(std::uint32_t userIndex);
    // The player's nickname; empty before the character is made or for no such player.
    std::string nickname(std::uint32_t userIndex);

    // The id at a team place; 0 for a place never set. False when the store refused the write.
    std::int64_t teamMember(std::uint32_t userIndex, const TeamPlace& place);
    bool setTeamMember(std::uint32_t userIndex, const TeamPlace& place, std::int64_t id);
    bool setDeckName(std::uint32_t userIndex, std::int64_t deckIndex, std::string_view name);
    bool setSupportSkill(std::uint32_t userIndex, std::int64_t first, std::int64_t second);

    // Runs the work on the store's connection, one caller at a time; what the areas' stores use.
    bool run(const std::function<bool(sqlite3*)>& work);

private:
    explicit PlayerStore(sqlite3* db);

    bool migrate(std::string& error);
    bool execute(const char* sql, std::string& error);
    std::optional<PlayerAccount> findLocked(std::string_view accountId);

    std::mutex mutex_;
    sqlite3* db_;
    PlayerResource start_;
};
