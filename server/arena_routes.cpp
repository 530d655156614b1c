/*
 * Serves the arena standings with their countdowns, the stored boards, the new arena's start and
 * matching, and last season's results. Each route lambda reads or writes the player's stores and
 * builds a FlatBuffers reply; unusable input is answered with status 400 or with a code inside the
 * reply, and a failed write with 500. The matching routes in arena_matching_routes.cpp also use
 * the function that turns a missing standing into a starting one, so it stands outside the unnamed
 * namespace. The routes keep a pointer to the player store, which therefore has to outlive them.
 */
#include "arena_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arena_generated.h"
#include "arena_matching_generated.h"
#include "collection_store.h"
#include "counter_store.h"
#include "player_route.h"
#include "route_body.h"
#include "season_progress_store.h"
#include "server_clock.h"
#include "sql_statement.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using player_route::playerRead;

// The success code of the board and start replies. The new arena's matching reply uses 0 for
// success instead.
constexpr std::int32_t kArenaDone = 127;
// This server runs one arena season; its results flag and values are kept under this kind.
constexpr std::int64_t kArenaSeason = 1;
constexpr std::string_view kRankContentKind = "rank_content";
// These numbers are the keys of the stored counters, running from 0 for the shown season to 12 for
// the last new-arena grade. A new key belongs at the end: one put in between would shift those
// after it, and values already stored would be read under the wrong name.
enum RankContentValue : std::int64_t {
    kRankContentShownSeason = 0,
    kLastArenaRank,
    kLastArenaGrade,
    kLastGrandRank,
    kLastGrandGrade,
    kLastEggRank,
    kLastEggScore,
    kLastCarrotRank,
    kLastCarrotScore,
    kLastParkRank,
    kLastParkScore,
    kLastNewArenaRank,
    kLastNewArenaGrade,
};
// A new player's standing in every arena.
constexpr std::int32_t kStartScore = 1000;
// Counted down by the ranked and grand matching before any ticket item is used.
constexpr std::int32_t kStartFreeMatches = 5;
constexpr std::uint8_t kStartGrade = 1;
// Opponents are numbered 1 to 5 among those offered.
constexpr std::uint32_t kLastOpponent = 5;
// A reply code of startArenaNew. That it equals kLastOpponent is a coincidence of numbers; one is
// an answer and the other a bound.
constexpr std::int32_t kNoSuchOpponent = 5;
// The board lists the positions 1 to 49.
constexpr std::int32_t kLastPosition = 49;

// The board kind of the path: a plain decimal.
std::optional<std::int64_t> arenaKindOf(const RouteRequest& request) {
    // Text that is no plain decimal gives no kind, and the route answers 400 before the store is
    // asked. The number itself is not limited to the known arenas here.
    const std::optional<std::uint32_t> kind = route_body::decimal(request.parameters[1]);
    if (!kind) return std::nullopt;
    return static_cast<std::int64_t>(*kind);
}

// A player with no stored places for this kind gets the success code and an empty list, not an
// error.
RouteReply boardReply(PlayerStore& players, std::uint32_t user, std::int64_t kind) {
    std::vector<proto::proto_boardInfo> boards;
    for (const SeasonProgressStore::BoardPlace& place : SeasonProgressStore::board(players, user, kind))
        boards.emplace_back(place.position, place.slot, 0);
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readArenaBoardReplyDirect(fbb, kArenaDone, &boards);
    });
}

RouteReply storeArenaBoard(PlayerStore& players, const proto::proto_updateArenaBoard& body, std::uint32_t user) {
    std::vector<SeasonProgressStore::BoardPlace> places;
    // The list is optional in the message. Without it places stays empty, and the empty board is
    // passed on to be saved.
    if (const auto* boards = body.boards()) {
        for (const proto::proto_boardInfo* entry : *boards) {
            // Positions 1 and 49 pass, 0 and 50 are refused; slot 0 is allowed. All entries are
            // checked before anything is saved, so one bad place refuses the whole board and
            // leaves the stored one as it was.
            if (entry->position() < 1 || entry->position() > kLastPosition || entry->slot() < 0)
                return RouteReply::text(400, "a board place lies outside the board");
            places.push_back({entry->position(), entry->slot()});
        }
    }
    if (!SeasonProgressStore::saveBoard(players, user, body.arena_type(), places))
        return RouteReply::text(500, "the board was not stored");
    return route_body::unreadReply();
}

// The new arena's matching refusals: no player of that nickname, and no other player to offer.
constexpr std::uint8_t kNoNamedOpponent = 50;
constexpr std::uint8_t kNoOtherPlayer = 51;
// The team number under which a player's new-arena heroes are looked up, slot by slot from 1.
constexpr std::int64_t kNewArenaTeam = 27;
constexpr int kNewArenaTeamSize = 5;

struct StoredOpponent {
    std::uint32_t user = 0;
    std::string nickname;
};

// The named player of the same server, or for a chosen entry the first other player with a
// nickname: the local server offers its second stored player as every opponent.
std::optional<StoredOpponent> storedOpponent(PlayerStore& players, std::uint32_t user, const std::string& nickname) {
    std::optional<StoredOpponent> found;
    players.run([&](sqlite3* db) {
        // Both queries take the server from the requester's own row and leave the requester out.
        // Without a nickname the lowest other user index wins: among players 3, 5 and 9, player 3
        // is offered 5, while 5 and 9 are offered 3.
        Statement query(db, nickname.empty()
                                ? "SELECT other.user_index, other.nickname FROM players AS other JOIN players AS me "
                                  "ON me.user_index = ?1 WHERE other.server = me.server AND other.user_index <> ?1 "
                                  "AND other.nickname <> '' ORDER BY other.user_index LIMIT 1"
                                : "SELECT other.user_index, other.nickname FROM players AS other JOIN players AS me "
                                  "ON me.user_index = ?1 WHERE other.server = me.server AND other.user_index <> ?1 "
                                  "AND other.nickname = ?2");
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        // Only the query by nickname has a second parameter, so the bind has to follow the same
        // condition that chose the text.
        if (!nickname.empty()) query.bind(2, nickname);
        if (query.step() == SQLITE_ROW)
            found = StoredOpponent{static_cast<std::uint32_t>(query.integer(0)), query.text(1)};
        return true;
    });
    return found;
}

// The opponent's new-arena team as the matching carries it: its heroes at their stored level,
// each slot on the board position of its number.
RouteReply matchingReply(PlayerStore& players, const proto::proto_getArenaNewMatchingUserInfo& body,
                         std::uint32_t user) {
    const std::string nickname = body.nickname() != nullptr ? body.nickname()->str() : std::string();
    // The entry number counts only when there is no nickname. It is checked against 1 to 5 but
    // does not choose the player: entries 1 and 5 lead to the same opponent.
    if (nickname.empty() && (body.idx() < 1 || body.idx() > kLastOpponent))
        return RouteReply::text(400, "the opponent entry is not one of those offered");
    const std::optional<StoredOpponent> opponent = storedOpponent(players, user, nickname);
    if (!opponent) {
        // The code tells which search failed. The reply is still a normal one with only that code
        // set, unlike the 400 above for an entry out of range.
        const std::uint8_t refusal = nickname.empty() ? kNoOtherPlayer : kNoNamedOpponent;
        return route_body::built([refusal](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_getArenaNewMatchingUserInfoReply(fbb, refusal);
        });
    }
    CollectionStore collection(players);
    std::vector<proto::proto_userHero> heroes;
    std::vector<proto::proto_arenaNewBoard> boards;
    for (int slot = 1; slot <= kNewArenaTeamSize; ++slot) {
        const std::int64_t id = players.teamMember(opponent->user, {"slot", kNewArenaTeam, "hero", slot});
        // Empty slots are left out, so the reply may list fewer than five heroes, or none, and
        // still has code 0.
        if (id <= 0) continue;
        const auto heroId = static_cast<std::uint32_t>(id);
        // A hero the team names but the collection lacks is made from its id, so its slot is still
        // filled.
        const CollectionStore::Hero hero =
            collection.hero(opponent->user, heroId).value_or(CollectionStore::Hero{heroId, 1});
        // Six zeros, so no hero is shown wearing anything. The span only points at this array,
        // which has to live until the hero is built from it.
        const std::array<std::uint32_t, 6> worn{};
        heroes.emplace_back(hero.id, hero.level, flatbuffers::span<const std::uint32_t, 6>(worn), hero.evolution,
                            hero.piece, hero.reinforce, hero.costume, hero.supportSkill, 0, hero.artifactLevel,
                            hero.legend ? 1 : 0, hero.legendAcquired ? 1 : 0);
        boards.emplace_back(slot, slot, static_cast<std::int32_t>(heroId));
    }
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        // Score and grade are the starting values, 1000 and 1, for every opponent; the opponent's
        // own standing is not read here.
        return proto::Createproto_getArenaNewMatchingUserInfoReplyDirect(
            fbb, 0, opponent->nickname.c_str(), 0, kStartScore, kStartGrade, 0, 0, 0, &heroes, nullptr, nullptr,
            nullptr, nullptr, nullptr, &boards);
    });
}

// Last season's results are reported as not shown once per season, to every player, a new one
// too: the first read of a season keeps that it was answered, and later reads report them shown.
// The values are the player's stored ones (0 until a season ends).
RouteReply rankContentReply(PlayerStore& players, std::uint32_t user) {
    CounterStore counters(players);
    const auto kept = [&counters, user](RankContentValue key) { return counters.number(user, kRankContentKind, key); };
    // With season 1 a flag of 0 means not shown yet and 1 means shown. Comparing with >= lets a
    // higher season number work without clearing anything: at season 2 a kept 1 fails the test,
    // and the results count as new once more.
    const bool shown = counters.value(user, kRankContentKind, kRankContentShownSeason) >= kArenaSeason;
    // The flag is stored before the reply is built, and a failed write ends in 500, so results are
    // not announced as new without being marked. shown keeps the value from before the write,
    // which is why the first reply still says false.
    if (!shown && !counters.set(user, kRankContentKind, kRankContentShownSeason, kArenaSeason))
        return RouteReply::text(500, "the season's result flag could not be kept");
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readRankContentReply(
            fbb, shown, kept(kLastArenaRank), kept(kLastArenaGrade), kept(kLastGrandRank), kept(kLastGrandGrade),
            kept(kLastEggRank), kept(kLastEggScore), kept(kLastCarrotRank), kept(kLastCarrotScore),
            static_cast<std::uint32_t>(kept(kLastParkRank)), static_cast<std::uint32_t>(kept(kLastParkScore)),
            kept(kLastNewArenaRank), kept(kLastNewArenaGrade));
    });
}

// The arena reads' countdowns as of now: the season runs to the week's end and the daily reset to
// the day's, with no season break (its timer stays 0, which the screens read as a running season).
struct ArenaTimers {
    std::int32_t seasonLeft = 0;
    std::int32_t dailyResetLeft = 0;
    static constexpr std::int32_t kNoBreak = 0;

    // Takes one reading of the clock for both countdowns, so they refer to the same moment.
    explicit ArenaTimers(std::int64_t now)
        : seasonLeft(static_cast<std::int32_t>(server_clock::secondsToNextWeek(now))),
          dailyResetLeft(server_clock::dailyResetLeft(now)) {}
};

std::vector<Route> arenaRoutes(PlayerStore& players, const ServerClock& clock) {
    // The lambdas live on after this function returns, so they copy this pointer and the clock
    // instead of referring to local names. The clock is called inside them, which gives each
    // request its own current time.
    PlayerStore* store = &players;
    return {
        playerRead("v1/user/arenaRanking",
                   [store, clock](const RouteRequest&, std::uint32_t user) {
                       // Kind 0 is the ranked arena's standing, the one its matching charges and
                       // its rankings read.
                       const SeasonProgressStore::ArenaStanding standing = arenaStandingOrStart(*store, user, 0);
                       const ArenaTimers timers(clock());
                       return route_body::built([&standing, &timers](flatbuffers::FlatBufferBuilder& fbb) {
                           const proto::proto_arenaRankingInfo info(
                               standing.score, 0, standing.tickets, 0, static_cast<std::uint8_t>(standing.grade), 0, 0,
                               0, standing.record1, standing.record2, standing.record3);
                           return proto::Createproto_readArenaRankingReply(fbb, &info, timers.seasonLeft,
                                                                          ArenaTimers::kNoBreak,
                                                                          timers.dailyResetLeft);
                       });
                   }),
        playerRead("v0/user/arenaGrand",
                   [store, clock](const RouteRequest&, std::uint32_t user) {
                       // Kind 1 is the grand arena's standing. Its reply has the season countdown
                       // and the break, but not the daily reset that the ranked reply carries.
                       const SeasonProgressStore::ArenaStanding standing = arenaStandingOrStart(*store, user, 1);
                       const ArenaTimers timers(clock());
                       return route_body::built([&standing, &timers](flatbuffers::FlatBufferBuilder& fbb) {
                           const proto::proto_arenaGrandInfo info(standing.score, 0, standing.tickets, 0,
                                                                  static_cast<std::uint8_t>(standing.grade), 0,
                                                                  0, standing.record1, standing.record2, standing.record3);
                           return proto::Createproto_readArenaGrandReply(fbb, &info, timers.seasonLeft,
                                                                        ArenaTimers::kNoBreak);
                       });
                   }),
        playerRead("v0/user/resource/readRankContent",
                   [store](const RouteRequest&, std::uint32_t user) { return rankContentReply(*store, user); }),
        playerRead(
            "v0/user/arenaRanking/readArenaBoard",
            [store](const RouteRequest& request, std::uint32_t user) {
                const std::optional<std::int64_t> kind = arenaKindOf(request);
                // Needs the second path parameter, for which this route is registered with a
                // trailing 2.
                if (!kind) return RouteReply::text(400, "the arena kind is not a number");
                return boardReply(*store, user, *kind);
            },
            2),
        playerBody<proto::proto_updateArenaBoard>(
            "v0/user/arenaRanking/updateArenaBoard", "proto_updateArenaBoard",
            [store](const proto::proto_updateArenaBoard& body, std::uint32_t user) {
                return storeArenaBoard(*store, body, user);
            }),
        playerRead("v0/user/arena/new/record", [](const RouteRequest&, std::uint32_t) { return route_body::unreadReply(); }),
        playerBody<proto::proto_startArenaNew>(
            "v0/user/arena/new/startArenaNew", "proto_startArenaNew",
            [](const proto::proto_startArenaNew& body, std::uint32_t) {
                // Only the number is checked: 1 to 5 answer with 127, while 0 or 6 answer with
                // code 5. Nothing is stored or charged, so a repeated start gets the same answer.
                const bool offered = body.opponent() >= 1 && body.opponent() <= kLastOpponent;
                return route_body::built([offered](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_startArenaNewReply(fbb, offered ? kArenaDone : kNoSuchOpponent);
                });
            }),
        playerBody<proto::proto_getArenaNewMatchingUserInfo>(
            "v0/user/arena/new/getArenaNewMatchingUserInfo", "proto_getArenaNewMatchingUserInfo",
            [store](const proto::proto_getArenaNewMatchingUserInfo& body, std::uint32_t user) {
                return matchingReply(*store, body, user);
            }),
    };
}

}  // namespace

// Fills in the starting values in memory only. Nothing is written and the stored flag stays false,
// so a player who merely looks at an arena gets no stored standing; that takes a caller that saves
// the result, as the matching charge does.
SeasonProgressStore::ArenaStanding arenaStandingOrStart(PlayerStore& players, std::uint32_t user, std::int64_t kind) {
    SeasonProgressStore::ArenaStanding standing = SeasonProgressStore::arenaStanding(players, user, kind);
    // Tests the flag and not the values, because a stored standing may rightly have 0 tickets.
    // Testing the tickets would hand the free matches out again as soon as they were used up.
    if (!standing.stored) {
        standing.score = kStartScore;
        standing.grade = kStartGrade;
        standing.tickets = kStartFreeMatches;
    }
    return standing;
}

bool ArenaRoutes::add(RouteTable& routes, PlayerStore& players, const ServerClock& clock, std::string& error) {
    for (Route& route : arenaRoutes(players, clock)) {
        // The first route that is not accepted ends the registration, with its reason in error;
        // those after it are not tried.
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
