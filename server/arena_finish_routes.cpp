/*
 * Registers the routes that take the result of an arena match, for the ranked, grand, guild and
 * new arenas. Each handler first checks the body, then lets countMatch load the player's standing
 * for that arena kind, change it and save it, and only then builds its reply from the updated
 * standing. A refused body leaves the standing as it was, and a failed save answers 500. The grade
 * table is loaded once and handed to every route, while the standings stay in the PlayerStore.
 */
#include "arena_finish_routes.h"

#include "arena_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "arena_generated.h"
#include "collection_store.h"
#include "guild_generated.h"
#include "guild_store.h"
#include "player_route.h"
#include "route_body.h"
#include "season_progress_store.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;

// A win adds 20 points, or 50 in the guild arena; a loss takes 10 in every kind, and a draw
// changes nothing.
constexpr std::int32_t kWinPoints = 20;
constexpr std::int32_t kLossPoints = -10;
constexpr std::int32_t kGuildWinPoints = 50;
constexpr std::uint32_t kWinBadges = 3;
constexpr std::int32_t kBadgeItem = 402;
constexpr std::uint32_t kItemReward = 3;
constexpr std::uint32_t kGuildBadges = 5;
constexpr std::int32_t kFinishNewArenaDone = 127;
constexpr std::uint32_t kLastNewOpponent = 5;
// The kind is the key a standing is stored under and also picks its grade rows, so renumbering one
// would cut players off from their saved standings.
constexpr std::int64_t kRankedKind = 0;
constexpr std::int64_t kGrandKind = 1;
constexpr std::int64_t kGuildKind = 2;
constexpr std::int64_t kNewKind = 3;
enum FinishType : std::uint8_t { kFinishWin = 0, kFinishLose = 1, kFinishDraw = 2 };

// Must run before countMatch, which takes whatever is neither a win nor a loss for a draw: a 7
// would otherwise be recorded as one.
bool knownFinish(proto::arenaFinishType type) { return static_cast<std::uint8_t>(type) <= kFinishDraw; }

// The highest grade of the kind whose score the new score reaches; the kind's rows carry type kind + 1.
std::int32_t gradeOf(const TableRows& grades, std::int64_t kind, std::int32_t score, std::int32_t fallback) {
    std::int32_t grade = 0;
    // Below any real requirement, so a row that needs 0 points can still be chosen.
    std::int64_t reached = -1;
    for (const rapidjson::Value& row : grades.rows()) {
        if (TableRows::integer(row, "type") != kind + 1) continue;
        const std::int64_t needs = TableRows::integer(row, "score");
        // The rows may come in any order. With rows needing 0, 100 and 200, a score of 150 ends on
        // the 100 row; of two rows with equal needs, the later one wins.
        if (needs > score || needs < reached) continue;
        reached = needs;
        grade = static_cast<std::int32_t>(TableRows::integer(row, "idx"));
    }
    // When no row is reached, the player keeps the grade already held.
    return grade > 0 ? grade : fallback;
}

// The match counted into the standing: the score, the grade it reaches and a record (the entry was
// paid at the matching).
bool countMatch(PlayerStore& players, const TableRows& grades, std::uint32_t user, std::int64_t kind,
                std::uint8_t finish, std::int32_t winPoints, SeasonProgressStore::ArenaStanding& standing) {
    standing = arenaStandingOrStart(players, user, kind);
    // The score never falls below 0: a loss at 5 points gives 0, not -5.
    standing.score = std::max(0, standing.score + (finish == kFinishWin ? winPoints : finish == kFinishLose ? kLossPoints : 0));
    // Needs the new score, so it comes after the line above. The grade can also drop after a loss.
    standing.grade = gradeOf(grades, kind, standing.score, standing.grade);
    (finish == kFinishWin ? standing.record1 : finish == kFinishLose ? standing.record2 : standing.record3) += 1;
    return SeasonProgressStore::saveArenaStanding(players, user, kind, standing);
}

Route finishRankedOrGrand(const char* path, std::int64_t kind, TableRows grades, PlayerStore& players) {
    // The handler keeps its own copy of the grades but only a reference to the store, which must
    // outlive the route.
    return playerBody<proto::proto_finishArena>(
        path, "proto_finishArena", [kind, grades, &players](const proto::proto_finishArena& body, std::uint32_t user) {
            if (!knownFinish(body.finish_type())) return RouteReply::text(400, "the finish type is not 0, 1 or 2");
            const auto finish = static_cast<std::uint8_t>(body.finish_type());
            SeasonProgressStore::ArenaStanding standing;
            if (!countMatch(players, grades, user, kind, finish, kWinPoints, standing))
                return RouteReply::text(500, "the arena standing was not stored");
            const proto::proto_finishArenaRecord record(
                standing.score, finish == kFinishWin ? kWinBadges : 0, standing.tickets, standing.tickets,
                static_cast<std::uint8_t>(standing.grade), 0, standing.record1, standing.record2, standing.record3);
            return route_body::built([&record](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_finishArenaReply(fbb, 0, &record);
            });
        });
}

Route finishNew(TableRows grades, PlayerStore& players) {
    return playerBody<proto::proto_finishArenaNew>(
        "v1/user/arena/new/finishArenaNew", "proto_finishArenaNew",
        [grades, &players](const proto::proto_finishArenaNew& body, std::uint32_t user) {
            if (!knownFinish(body.finish_type())) return RouteReply::text(400, "the finish type is not 0, 1 or 2");
            // Opponents are numbered from 1 to 5, so an absent field, which FlatBuffers reads as
            // its default, is refused if that is 0.
            if (body.opponent() < 1 || body.opponent() > kLastNewOpponent)
                return RouteReply::text(400, "the opponent is not one of those offered");
            const auto finish = static_cast<std::uint8_t>(body.finish_type());
            SeasonProgressStore::ArenaStanding standing;
            if (!countMatch(players, grades, user, kNewKind, finish, kWinPoints, standing))
                return RouteReply::text(500, "the arena standing was not stored");
            // The badge total the player holds after the match.
            std::int64_t badges = CollectionStore(players).itemCount(user, kBadgeItem);
            if (finish == kFinishWin) {
                // Reached only after the standing is saved, so a failed save gives no badges. A
                // player with 7 badges who wins has 10 stored and reported; after a loss or a draw
                // the reply says 7 and nothing is written.
                badges += kWinBadges;
                CollectionStore(players).setItemCount(user, kBadgeItem, badges);
            }
            return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_finishArenaNewReply(fbb, kFinishNewArenaDone, standing.grade, standing.score,
                                                              static_cast<std::int32_t>(badges));
            });
        });
}

Route finishGuild(TableRows grades, PlayerStore& players) {
    return playerBody<proto::proto_finishArenaGuild>(
        "v0/user/arenaGuild/finishArenaGuild", "proto_finishArenaGuild",
        [grades, &players](const proto::proto_finishArenaGuild& body, std::uint32_t user) {
            if (!knownFinish(body.finish_type())) return RouteReply::text(400, "the finish type is not 0, 1 or 2");
            // Only a member reports for the guild it belongs to.
            if (body.guild_index() == 0 || GuildStore::membership(players, user).guild != body.guild_index())
                return RouteReply::text(400, "the player is no member of that guild");
            // Past the membership check, so a report for another guild, or for guild 0, has not
            // touched the standing.
            const auto finish = static_cast<std::uint8_t>(body.finish_type());
            SeasonProgressStore::ArenaStanding standing;
            if (!countMatch(players, grades, user, kGuildKind, finish, kGuildWinPoints, standing))
                return RouteReply::text(500, "the arena standing was not stored");
            // The list is the same for every result: 5 of item 402 after a loss as after a win.
            const std::vector<proto::proto_finishArenaReward> rewards{{kItemReward, kBadgeItem, kGuildBadges}};
            return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_finishArenaGuildReplyDirect(fbb, standing.score, standing.grade, &rewards);
            });
        });
}

}  // namespace

bool ArenaFinishRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    const TableRows grades = TableRows::load(data, "arena");
    // The temporary vector lives until the loop ends, so its routes can be moved out one by one.
    // The first route that is not added ends the loop, and those before it are not taken back
    // here.
    for (Route& route : std::vector<Route>{
             finishRankedOrGrand("v1/user/arenaRanking/finishArena", kRankedKind, grades, players),
             finishRankedOrGrand("v0/user/arenaGrand/finishArenaGrand", kGrandKind, grades, players),
             finishNew(grades, players), finishGuild(grades, players)}) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
