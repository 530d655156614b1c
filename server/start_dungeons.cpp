/*
 * Gives a player the dungeon entries named by the "start_dungeon" rows. The rows are loaded and
 * filtered once, when the route is added, and the resulting list is carried by a step that runs
 * ahead of the dungeon read. The step's counter is set only after the gift reports success, so a
 * failed one is tried again at a later read.
 */
#include <cstdint>
#include <vector>

#include "dungeon_routes.h"
#include "sql_statement.h"
#include "start_gift_route.h"
#include "table_rows.h"

namespace {

constexpr const char* kStartDungeonsGiven = "start_dungeons";
// A floor count beyond any dungeon's: a row asking more is taken as damaged and skipped.
constexpr std::int64_t kMostStartFloors = 64;

struct StartDungeon {
    std::int64_t dungeon = 0;
    std::int64_t state = 0;
    bool cleared = false;
    std::int64_t floors = 0;
};

std::vector<StartDungeon> startDungeons(const TableRows& rows) {
    std::vector<StartDungeon> dungeons;
    for (const rapidjson::Value& row : rows.rows()) {
        if (!row.IsObject()) continue;
        const StartDungeon dungeon{TableRows::integer(row, "dungeon"), TableRows::integer(row, "state"),
                                   TableRows::integer(row, "cleared") != 0, TableRows::integer(row, "floors")};
        // Floors of 0 to 64 pass; -1 or 65 drops that row alone. The limit also bounds the blob
        // written for each entry.
        if (dungeon.dungeon <= 0 || dungeon.floors < 0 || dungeon.floors > kMostStartFloors) continue;
        dungeons.push_back(dungeon);
    }
    return dungeons;
}

}  // namespace

bool DungeonRoutes::addStartDungeons(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                     std::string& error) {
    std::vector<StartDungeon> dungeons = startDungeons(TableRows::load(data, "start_dungeon"));
    // With no usable row no step is added, and that counts as success.
    if (dungeons.empty()) return true;
    // The step runs after this function has returned, so it holds a pointer to the store, which
    // must outlive the routes, and its own copy of the list.
    PlayerStore* store = &players;
    // Ahead of the dungeon list the login reads, so the first read already names them.
    return routes.add(start_gift::beforeRead(
                          "v0/user/dungeon", players, kStartDungeonsGiven,
                          [store, dungeons](CollectionStore&, std::uint32_t user) {
                              return store->run([&](sqlite3* db) {
                                  for (const StartDungeon& dungeon : dungeons) {
                                      // A row that clashes with a stored one is ignored and still
                                      // ends in SQLITE_DONE, so its stored values stay. The last
                                      // parameter is a length: floors 5 gives a "kills" blob of
                                      // five zero bytes.
                                      Statement insert(db, "INSERT OR IGNORE INTO dungeon_entries"
                                                           " (user_index, dungeon, state, cleared, kills)"
                                                           " VALUES (?, ?, ?, ?, zeroblob(?))");
                                      if (!insert.ready()) return false;
                                      insert.bind(1, static_cast<std::int64_t>(user));
                                      insert.bind(2, dungeon.dungeon);
                                      insert.bind(3, dungeon.state);
                                      insert.bind(4, static_cast<std::int64_t>(dungeon.cleared));
                                      insert.bind(5, dungeon.floors);
                                      if (insert.step() != SQLITE_DONE) return false;
                                  }
                                  return true;
                              });
                          }),
                      error);
}
