/*
 * Answers the arena hub, the ranking list and the opponent refresh from two sources: a fixed list
 * of server players loaded when the routes are added, and the player's own standing and counters
 * in the store. A refresh raises two counters, one that sets the next price and one that sets how
 * far the opponent list is turned, and the hub reads the same two to show the current offer. Ranks
 * are worked out anew for each request and are not stored.
 */
#include "new_arena_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arena_generated.h"
#include "arena_matching_routes.h"
#include "arena_routes.h"
#include "counter_store.h"
#include "gem_purse.h"
#include "player_route.h"
#include "player_store.h"
#include "route_body.h"
#include "sql_statement.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerRead;

// The kind under which the standing is looked up; the hub and the ranking must use the same one to
// show the same score.
constexpr std::int64_t kNewArenaKind = 3;
constexpr std::string_view kNewArenaCounters = "new_arena";
// The refreshes made today and in all, each under its own key.
constexpr std::int64_t kRefreshCountKey = 0;
// Kept apart from the count because this one turns the opponent list while the other sets the
// price.
constexpr std::int64_t kRefreshTurnsKey = 1;
constexpr std::size_t kOffered = 5;
constexpr std::int32_t kRefreshed = 127;
constexpr std::int32_t kTooFewGems = 2;
constexpr std::int32_t kNoRefreshLeft = 10;

struct Prices {
    std::int64_t start = 0;
    std::int64_t increase = 0;
    // Counts the paid refreshes only, as the free one comes on top: with 3, four refreshes pass
    // and the fifth is turned down.
    std::int64_t daily = 0;
};

// Each handler holds its own copy and only reads it, so what changes between requests is in the
// player store.
struct NewArenaData {
    std::vector<ArenaFixturePlayer> players;
    Prices prices;
    ServerClock clock;
};

// Gives an empty name when the player has no row or the statement is not ready, without telling
// the two apart. The name is stored in a string outside the callback because the statement ends
// with it.
std::string nicknameOf(PlayerStore& players, std::uint32_t user) {
    std::string nickname;
    players.run([&](sqlite3* db) {
        Statement query(db, "SELECT nickname FROM players WHERE user_index = ?1");
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        if (query.step() == SQLITE_ROW) nickname = query.text(0);
        return true;
    });
    return nickname;
}

// The Direct call copies both strings into the builder, so the player record need not outlive it.
// The rank comes from the caller because the uses differ: opponents get rankOf, ranking entries
// their place in the list.
flatbuffers::Offset<proto::proto_userArenaRankingInfo_v4> playerInfo(flatbuffers::FlatBufferBuilder& fbb,
                                                                     const ArenaFixturePlayer& player, std::int32_t rank) {
    return proto::Createproto_userArenaRankingInfo_v4Direct(fbb, player.user, player.nickname.c_str(), player.score, rank,
                                                            player.portrait, 0, 0, 0, player.guild.c_str(), 0, 0, 0,
                                                            player.grade);
}

// The rank of a score among the server's players and the player: 1 and one more for each higher.
std::int32_t rankOf(const std::vector<ArenaFixturePlayer>& players, std::int32_t score) {
    // Scores of 900, 700, 700 and 500 get the ranks 1, 2, 2 and 4: equal scores share a rank and
    // the next one is skipped.
    return 1 + static_cast<std::int32_t>(std::count_if(players.begin(), players.end(),
                                                       [score](const ArenaFixturePlayer& p) { return p.score > score; }));
}

// The offered opponents: up to five of the server's players, the list turned by one for each
// refresh made, each with its entry number 1 to 5.
std::vector<flatbuffers::Offset<proto::proto_newArenaOpponent>> offered(flatbuffers::FlatBufferBuilder& fbb,
                                                                         const std::vector<ArenaFixturePlayer>& players,
                                                                         std::int64_t turns) {
    std::vector<flatbuffers::Offset<proto::proto_newArenaOpponent>> list;
    // Limited to the size of the list, so no place is offered twice. With an empty list the loop
    // does not run, which also keeps the modulo below from dividing by zero.
    const std::size_t count = std::min(kOffered, players.size());
    for (std::size_t i = 0; i < count; ++i) {
        // With 12 players and 10 turns the offer is places 10, 11, 0, 1 and 2. A negative turn
        // count is raised to 0 first, since the cast to unsigned would make it a huge number.
        const ArenaFixturePlayer& player = players[(i + static_cast<std::size_t>(std::max<std::int64_t>(turns, 0))) % players.size()];
        const auto info = playerInfo(fbb, player, rankOf(players, player.score));
        list.push_back(proto::Createproto_newArenaOpponent(fbb, info, static_cast<std::int32_t>(i + 1), false));
    }
    return list;
}

RouteReply infoReply(PlayerStore& store, const NewArenaData& data, std::uint32_t user) {
    const SeasonProgressStore::ArenaStanding standing = arenaStandingOrStart(store, user, kNewArenaKind);
    CounterStore counters(store);
    const std::int32_t refreshes = counters.number(user, kNewArenaCounters, kRefreshCountKey);
    const std::int64_t turns = counters.value(user, kNewArenaCounters, kRefreshTurnsKey);
    // The season runs to the UTC week's end, as the other arenas' seasons do.
    const auto seasonLeft = static_cast<std::int32_t>(server_clock::secondsToNextWeek(data.clock()));
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        // The opponents are finished before the reply table is begun, as FlatBuffers does not
        // allow one table to be built inside another.
        const auto opponents = offered(fbb, data.players, turns);
        return proto::Createproto_readNewArenaReplyDirect(
            fbb, static_cast<std::uint8_t>(standing.grade), standing.score, refreshes,
            rankOf(data.players, standing.score), standing.record1, standing.record2,
            standing.record3, standing.grade, seasonLeft, &opponents);
    });
}

RouteReply rankingReply(PlayerStore& store, const NewArenaData& data, std::uint32_t user, bool current) {
    if (!current) {
        // The last season held nothing on this server.
        return route_body::built(
            [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_readNewArenaRankingReply(fbb, 0, 0, 0); });
    }
    const SeasonProgressStore::ArenaStanding standing = arenaStandingOrStart(store, user, kNewArenaKind);
    // The player goes in ahead of the others so that the stable sort keeps that place among equal
    // scores. With 700 points against 900, 700 and 500 the player lands second, the same rank the
    // hub gets from rankOf.
    std::vector<ArenaFixturePlayer> ranked{{user, nicknameOf(store, user), standing.score,
                                       static_cast<std::uint8_t>(standing.grade), 0, ""}};
    ranked.insert(ranked.end(), data.players.begin(), data.players.end());
    // Ties put the player first: the standing's rank counts only higher scores.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const ArenaFixturePlayer& a, const ArenaFixturePlayer& b) { return a.score > b.score; });
    // Set by the loop inside the callback, so the reply table must be created after that loop or
    // it would carry 0.
    std::int32_t ownRank = 0;
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_userArenaRankingInfo_v4>> entries;
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            // Places are numbered straight through, so two equal scores get different ranks here,
            // unlike in rankOf.
            const auto rank = static_cast<std::int32_t>(i + 1);
            if (ranked[i].user == user) ownRank = rank;
            entries.push_back(playerInfo(fbb, ranked[i], rank));
        }
        return proto::Createproto_readNewArenaRankingReplyDirect(fbb, ownRank, standing.grade, standing.score, &entries);
    });
}

// Used for the refusals: only the result is given, and the remaining fields keep their schema
// defaults.
RouteReply refreshReply(std::int32_t result) {
    return route_body::built([result](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateMatchingUserArenaNewReply(fbb, result);
    });
}

// Refresh count 0 is free; 1 to the daily count costs the start price and the increase for each
// paid refresh before it; past the daily count none is left.
RouteReply refresh(PlayerStore& store, const NewArenaData& data, std::uint32_t user) {
    CounterStore counters(store);
    const std::int64_t count = counters.value(user, kNewArenaCounters, kRefreshCountKey);
    // Tested before the price, so a request past the limit costs no gems.
    if (count > data.prices.daily) return refreshReply(kNoRefreshLeft);
    if (count >= 1) {
        // With a start of 50 and an increase of 10, counts 1, 2 and 3 cost 50, 60 and 70. A
        // negative price from the settings is refused, because the cast to unsigned would turn it
        // into an enormous charge.
        const std::int64_t price = data.prices.start + data.prices.increase * (count - 1);
        if (price < 0 || !GemPurse::charge(store, user, static_cast<std::uint32_t>(price))) return refreshReply(kTooFewGems);
    }
    if (!counters.set(user, kNewArenaCounters, kRefreshCountKey, count + 1))
        return RouteReply::text(500, "the refresh count was not kept");
    // Reached only once the new count is stored. The hub turns its list by this same counter.
    const std::int64_t turns = counters.add(user, kNewArenaCounters, kRefreshTurnsKey, 1);
    // Read after the charge, so the client gets what is left.
    const std::uint32_t gems = GemPurse::held(store, user).value_or(0);
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        const auto opponents = offered(fbb, data.players, turns);
        return proto::Createproto_updateMatchingUserArenaNewReplyDirect(fbb, kRefreshed, gems,
                                                                         static_cast<std::int32_t>(count + 1), &opponents);
    });
}

}  // namespace

bool NewArenaRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                         std::string& error) {
    const TableRows settings = TableRows::load(data, "setting");
    NewArenaData arena;
    arena.players = ArenaMatchingRoutes::fixturePlayers(data);
    // The order follows the fields of Prices: start, increase, daily. All three have the same
    // type, so a swapped pair would still compile.
    arena.prices = {settings.setting("arena_change_ruby_start", 0), settings.setting("arena_change_ruby_increase", 0),
                    settings.setting("arena_daily_change_count", 0)};
    arena.clock = clock;
    PlayerStore* store = &players;
    std::vector<Route> list{
        playerRead("v0/user/arena/new",
                   [store, arena](const RouteRequest&, std::uint32_t user) { return infoReply(*store, arena, user); }),
        playerRead(
            "v0/user/arena/new/ranking/list",
            [store, arena](const RouteRequest& request, std::uint32_t user) {
                // The season is the second path parameter, which is why this route passes 2 to
                // playerRead. Text other than "0" for the current season and "1" for the last one
                // is answered with 400.
                const std::string& season = request.parameters[1];
                if (season != "0" && season != "1") return RouteReply::text(400, "the season is neither 0 nor 1");
                return rankingReply(*store, arena, user, season == "0");
            },
            2),
        playerRead("v0/user/arena/new/updateMatchingUserArenaNew",
                   [store, arena](const RouteRequest&, std::uint32_t user) { return refresh(*store, arena, user); }),
    };
    // Stops at the first route that cannot be added; the ones before it stay in the table, so a
    // caller should treat false as a failed setup.
    for (Route& route : list) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
