/*
 * Answers the lab's state and its rankings per boss from the timers and counters in the player
 * store. The state read joins the open test with the number of entries played. Both ranking routes
 * share one function, which checks the boss, runs a sorted query and walks the result once to
 * number the runs and pick out the asking player's own. They differ only in a flag that replaces
 * the query with an empty list. The handlers keep a pointer to the player store, which must
 * outlive the routes.
 */
#include "lab_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <optional>
#include <utility>
#include <vector>

#include "counter_store.h"
#include "dungeon_entries_generated.h"
#include "player_route.h"
#include "progress_store.h"
#include "route_body.h"
#include "sql_statement.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The number of the progress timer that keeps the lab closed while it has cool time left.
constexpr std::int32_t kLabBreakTimer = 6;
constexpr std::int64_t kLabBosses = 5;
// Limits the runs listed in the reply, not the ranks given out.
constexpr int kRankedPlayers = 50;

struct RankedRun {
    std::int32_t userIndex = 0;
    std::string nickname;
    std::int32_t stage = 0;
    // 0 when the player has a stage but no stored time.
    std::int32_t timeMs = 0;
};

// The best runs against a boss, the furthest stage first and the shorter time first among equals.
std::vector<RankedRun> bestRuns(PlayerStore& players, std::int64_t boss) {
    std::vector<RankedRun> runs;
    players.run([&](sqlite3* db) {
        // The stage counter drives the query. The inner join drops counters without a player,
        // while the left join keeps a stage without a time. "4 ASC" sorts by the fourth column,
        // the time, and the user index settles full ties so that ranks do not change between
        // reads. Stage 12 in 90000 ms comes before stage 12 in 95000 ms, and both before stage 11.
        Statement select(db,
                         "SELECT s.user_index, p.nickname, s.value, COALESCE(t.value, 0) FROM player_counters s"
                         " JOIN players p ON p.user_index = s.user_index"
                         " LEFT JOIN player_counters t ON t.user_index = s.user_index AND t.kind = ?1 AND t.key = s.key"
                         " WHERE s.kind = ?2 AND s.key = ?3 ORDER BY s.value DESC, 4 ASC, s.user_index ASC");
        // A statement that cannot be prepared leaves the list empty, and the reply then shows a
        // ranking without players.
        if (!select.ready()) return false;
        select.bind(1, std::string_view(LabRoutes::kBestTimeKind));
        select.bind(2, std::string_view(LabRoutes::kBestStageKind));
        select.bind(3, boss);
        while (select.step() == SQLITE_ROW) {
            // Columns are read from 0 in the order of the SELECT, while the parameters above are
            // bound from 1.
            runs.push_back({static_cast<std::int32_t>(select.integer(0)), select.text(1),
                            static_cast<std::int32_t>(select.integer(2)), static_cast<std::int32_t>(select.integer(3))});
        }
        return true;
    });
    return runs;
}

RouteReply rankingReply(PlayerStore& players, const RouteRequest& request, std::uint32_t user, bool previous) {
    // Text that is not a number gets the same 400 as a boss out of range.
    const std::optional<std::uint32_t> boss = route_body::decimal(request.parameters[1]);
    if (!boss || *boss < 1 || *boss > kLabBosses) return RouteReply::text(400, "the boss is not 1 to 5");
    // One season is kept: the last one ranked nobody.
    const std::vector<RankedRun> runs = previous ? std::vector<RankedRun>{} : bestRuns(players, *boss);
    flatbuffers::FlatBufferBuilder fbb(1024);
    std::vector<flatbuffers::Offset<proto::proto_labRankEntry>> entries;
    RankedRun own;
    std::int32_t ownRank = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const RankedRun& run = runs[i];
        const auto rank = static_cast<std::int32_t>(i + 1);
        // Looked for before the limit below applies, so a player ranked 73 still learns that rank.
        // Without a run the rank, stage and time all stay 0.
        if (run.userIndex == static_cast<std::int32_t>(user)) {
            own = run;
            ownRank = rank;
        }
        // Goes on instead of leaving the loop, because the asking player may stand below the last
        // listed rank.
        if (entries.size() >= kRankedPlayers) continue;
        entries.push_back(proto::Createproto_labRankEntryDirect(fbb, run.userIndex, run.nickname.c_str(), rank, run.stage,
                                                                run.timeMs, 0, "", 0, 0, 0));
    }
    fbb.Finish(proto::Createproto_readDungeonLabRankingReplyDirect(fbb, ownRank, own.stage, own.timeMs, "", 0, 0, 0,
                                                                   &entries));
    return route_body::reply(fbb);
}

}  // namespace

bool LabRoutes::isOpen(PlayerStore& players, std::uint32_t user) {
    const std::optional<ProgressStore::Timer> pause = ProgressStore(players).timer(user, kLabBreakTimer);
    // A missing timer means open, as does one with cool time below 1; a cool time of 1 is still
    // closed.
    return !pause || pause->coolTime < 1;
}

bool LabRoutes::add(RouteTable& routes, const DataFolder&, PlayerStore& players, std::string& error) {
    PlayerStore* store = &players;
    std::vector<Route> added{
        player_route::playerRead("v0/user/dungeon/lab",
                                 [store](const RouteRequest&, std::uint32_t user) {
                                     const std::int32_t state = isOpen(*store, user) ? kOpenState : kClosedState;
                                     const auto played =
                                         static_cast<std::uint32_t>(CounterStore(*store).value(user, kEntriesKind, 0));
                                     flatbuffers::FlatBufferBuilder fbb(64);
                                     // Only the two fields set here are written. Nothing else may
                                     // be built in the buffer until Finish closes this table.
                                     proto::proto_readDungeonLabReplyBuilder reply(fbb);
                                     reply.add_state(state);
                                     reply.add_play_count(played);
                                     fbb.Finish(reply.Finish());
                                     return std::optional<RouteReply>(route_body::reply(fbb));
                                 }),
        player_route::playerRead(
            "v0/user/dungeon/lab/rankinglist",
            [store](const RouteRequest& request, std::uint32_t user) {
                return std::optional<RouteReply>(rankingReply(*store, request, user, false));
            },
            2),
        player_route::playerRead(
            "v0/user/dungeon/lab/rankinglist/prev",
            [store](const RouteRequest& request, std::uint32_t user) {
                return std::optional<RouteReply>(rankingReply(*store, request, user, true));
            },
            2),
    };
    // Stops at the first route that is refused and reports failure to the caller.
    for (Route& route : added) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
