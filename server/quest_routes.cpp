#include "quest_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "daily_quest_generated.h"
#include "dungeon_entries_generated.h"
#include "route_body.h"
#include "sql_statement.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Quests reset a day after the read.
constexpr std::int32_t kQuestResetSeconds = 86400;
constexpr int kAchievementFamily = 3;

std::optional<std::uint32_t> questRouteUser(const RouteRequest& request) {
    if (request.parameters.empty()) return std::nullopt;
    const std::string& text = request.parameters[0];
    std::uint32_t user = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), user);
    if (error != std::errc() || end != text.data() + text.size() || user == 0) return std::nullopt;
    return user;
}

std::vector<proto::proto_questProgress> storedQuests(PlayerStore& players, std::uint32_t user, int family) {
    std::vector<proto::proto_questProgress> quests;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT quest, step, count FROM quest_progress WHERE user_index = ? AND family = ?"
                             " ORDER BY quest");
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        select.bind(2, static_cast<std::int64_t>(family));
        while (select.step() == SQLITE_ROW)
            quests.emplace_back(static_cast<std::uint32_t>(select.integer(0)), static_cast<std::uint32_t>(select.integer(1)),
                                static_cast<std::uint32_t>(select.integer(2)));
        return true;
    });
    return quests;
}

Route questRead(const char* path, int family, PlayerStore& players) {
    return {"GET",
            path,
            "",
            [&players, family](const RouteRequest& request) -> std::optional<RouteReply> {
                const std::optional<std::uint32_t> user = questRouteUser(request);
                if (!user) return RouteReply::text(400, "the user index is not a number");
                const std::vector<proto::proto_questProgress> quests = storedQuests(players, *user, family);
                flatbuffers::FlatBufferBuilder fbb(256);
                const auto list = fbb.CreateVectorOfStructs(quests);
                const std::int32_t reset = family == kAchievementFamily ? 0 : kQuestResetSeconds;
                fbb.Finish(proto::Createproto_readQuestProgressReply(fbb, list, reset));
                return route_body::reply(fbb);
            },
            1,
            1};
}

Route dungeonListRead(PlayerStore& players) {
    return {"GET",
            "v0/user/dungeon",
            "",
            [&players](const RouteRequest& request) -> std::optional<RouteReply> {
                const std::optional<std::uint32_t> user = questRouteUser(request);
                if (!user) return RouteReply::text(400, "the user index is not a number");
                flatbuffers::FlatBufferBuilder fbb(256);
                std::vector<flatbuffers::Offset<proto::proto_dungeonEntry>> entries;
                std::int64_t freeCount = 0;
                std::int64_t paidCount = 0;
                players.run([&](sqlite3* db) {
                    Statement select(db, "SELECT dungeon, state, cleared, kills FROM dungeon_entries"
                                         " WHERE user_index = ? ORDER BY dungeon");
                    Statement counts(db, "SELECT dungeon_free_count, dungeon_paid_count FROM player_resources"
                                         " WHERE user_index = ?");
                    if (!select.ready() || !counts.ready()) return false;
                    select.bind(1, static_cast<std::int64_t>(*user));
                    while (select.step() == SQLITE_ROW) {
                        const std::string kills = select.text(3);
                        const auto killList = fbb.CreateVector(reinterpret_cast<const std::uint8_t*>(kills.data()),
                                                               kills.size());
                        entries.push_back(proto::Createproto_dungeonEntry(
                            fbb, static_cast<std::int32_t>(select.integer(0)), static_cast<std::int32_t>(select.integer(1)),
                            select.integer(2) != 0, killList));
                    }
                    counts.bind(1, static_cast<std::int64_t>(*user));
                    if (counts.step() == SQLITE_ROW) {
                        freeCount = counts.integer(0);
                        paidCount = counts.integer(1);
                    }
                    return true;
                });
                const auto list = fbb.CreateVector(entries);
                fbb.Finish(proto::Createproto_readDungeonReply(fbb, list, static_cast<std::uint32_t>(freeCount),
                                                               static_cast<std::uint32_t>(paidCount)));
                return route_body::reply(fbb);
            },
            1,
            1};
}

}  // namespace

bool QuestRoutes::add(RouteTable& routes, PlayerStore& players, std::string& error) {
    for (Route& route : std::vector<Route>{questRead("v0/user/dailyQuest", 0, players),
                                           questRead("v0/user/weeklyQuest", 1, players),
                                           questRead("v0/user/monthlyQuest", 2, players),
                                           questRead("v0/user/achievement", kAchievementFamily, players),
                                           dungeonListRead(players)}) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
