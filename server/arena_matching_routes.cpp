/*
 * Finds opponents for the ranked and grand arenas and ranks the requester among the server's own
 * opponents. The opponent rows are loaded once at registration, grouped by number and copied into
 * each route that needs them, while the player's score, grade and free entries are read from the
 * store on each request. Matching tests for closed arenas first, then for a training nickname, and
 * only then charges an entry and picks by score. The routes that list players share one ranking
 * step and differ in the reply they wrap around it. A player with no stored standing is treated as
 * having the starting one.
 */
#include "arena_matching_routes.h"

#include "arena_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "arena_next_match_generated.h"
#include "arena_ranking_generated.h"
#include "ranking_generated.h"
#include "collection_store.h"
#include "player_route.h"
#include "route_body.h"
#include "season_progress_store.h"
#include "sql_statement.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::ownRead;
using player_route::playerBody;
using player_route::playerRead;

constexpr std::int64_t kMatchingRankedKind = 0;
constexpr std::int64_t kMatchingGrandKind = 1;
// Item numbers in the player's collection, taken one per match once the free entries are used up.
constexpr std::int32_t kMatchingRankTicket = 401;
constexpr std::int32_t kMatchingGrandTicket = 410;
// Refusal codes of the matching reply. A reply that carries an opponent has code 0 instead.
constexpr std::uint8_t kMatchingNoTicket = 4;
constexpr std::uint8_t kMatchingArenaClosed = 50;
constexpr std::uint8_t kMatchingNoOpponent = 51;
// The ranked deck a training opponent fights with.
constexpr std::int64_t kMatchingRankedTeam = 1;
// Deck slots are numbered from 1, so the loop over a team runs from 1 to 5 inclusive.
constexpr int kMatchingTeamSize = 5;

// A missing column and one that holds no string both give an empty text, so an incomplete row
// still loads.
std::string rowText(const rapidjson::Value& row, const char* column) {
    const auto found = row.FindMember(column);
    return found != row.MemberEnd() && found->value.IsString() ? std::string(found->value.GetString()) : std::string();
}

// One of the server's own opponents: its heroes, the piece each wears, its pet and board.
struct Opponent {
    std::int32_t user = 0;
    std::string nickname;
    std::int32_t score = 0;
    std::uint8_t grade = 0;
    std::int32_t portrait = 0;
    std::string guild;
    std::int32_t pet = 0;
    // heroes and board grow together, one entry of each per hero, whether the opponent comes from
    // the table or from the store.
    std::vector<proto::proto_matchingHero> heroes;
    std::vector<proto::proto_matchingBoard> board;
    std::vector<std::pair<std::int32_t, std::int32_t>> pieces;  // equipment index, unique id
};

// The "arena_opponent" rows, one hero a row, grouped by opponent number in row order.
std::vector<Opponent> opponentsOf(const TableRows& rows) {
    // An ordered map, so the finished list runs by ascending opponent number however the rows are
    // mixed. That order matters later: it settles ties in matching and in the rankings.
    std::map<std::int64_t, Opponent> byNumber;
    for (const rapidjson::Value& row : rows.rows()) {
        // The first row of a number creates its entry and later rows find it again. The opponent's
        // own columns are overwritten by each row, so the last row's values stay, while heroes,
        // board and pieces are appended. Five rows with number 3 give one opponent with five
        // heroes.
        Opponent& opponent = byNumber[TableRows::integer(row, "opponent")];
        opponent.user = static_cast<std::int32_t>(TableRows::integer(row, "user"));
        opponent.nickname = rowText(row, "nickname");
        opponent.score = static_cast<std::int32_t>(TableRows::integer(row, "score"));
        opponent.grade = static_cast<std::uint8_t>(TableRows::integer(row, "grade"));
        opponent.portrait = static_cast<std::int32_t>(TableRows::integer(row, "portrait"));
        opponent.guild = rowText(row, "guild");
        opponent.pet = static_cast<std::int32_t>(TableRows::integer(row, "pet"));
        const auto hero = static_cast<std::int32_t>(TableRows::integer(row, "hero"));
        const auto uid = static_cast<std::int32_t>(TableRows::integer(row, "uid"));
        const auto equip = static_cast<std::int32_t>(TableRows::integer(row, "equip"));
        // The unique id ties a hero to its piece. With equip 0 the hero carries id 0 and no piece
        // is listed below, so no hero refers to a piece that is absent from the reply.
        opponent.heroes.emplace_back(hero, static_cast<std::int32_t>(TableRows::integer(row, "level")),
                                     equip != 0 ? uid : 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        opponent.board.emplace_back(static_cast<std::int32_t>(TableRows::integer(row, "cell")),
                                    static_cast<std::int32_t>(TableRows::integer(row, "slot")), hero);
        if (equip != 0) opponent.pieces.emplace_back(equip, uid);
    }
    std::vector<Opponent> list;
    // The map is dropped right after this, so its opponents are moved out instead of copied with
    // their vectors.
    for (auto& [number, opponent] : byNumber) list.push_back(std::move(opponent));
    return list;
}

// Sends the code alone and leaves the opponent's info out of the table.
RouteReply matchingRefusal(std::uint8_t code) {
    return route_body::built([code](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_matchingUserReply(fbb, code);
    });
}

RouteReply opponentReply(const Opponent& opponent) {
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        // Offsets are valid only in the builder that made them, and FlatBuffers does not allow one
        // table to be built inside another. The pieces are therefore finished here before the info
        // table starts, and the info before the reply.
        std::vector<flatbuffers::Offset<proto::proto_matchingEquipment>> pieces;
        for (const auto& [equip, uid] : opponent.pieces)
            pieces.push_back(proto::Createproto_matchingEquipmentDirect(fbb, equip, uid, 1, 1, nullptr, 0, ""));
        // Built even when the opponent has no pet, but passed on only when its number is not 0;
        // otherwise the reply has no pet field. It has to live until the info table is written,
        // since only its address is handed over.
        const proto::proto_matchingPet pet(opponent.pet, 1, 0, 1, 1, 1, 1);
        const auto info = proto::Createproto_matchingUserInfoDirect(
            fbb, opponent.user, opponent.nickname.c_str(), 0, opponent.score, opponent.grade, 0, 0, 0, 0,
            &opponent.heroes, opponent.pet != 0 ? &pet : nullptr, &pieces, nullptr, nullptr, nullptr, &opponent.board);
        return proto::Createproto_matchingUserReply(fbb, 0, info);
    });
}

// A stored player of the requester's server named so, fought with its ranked deck at its levels.
std::optional<Opponent> storedPlayer(PlayerStore& players, std::uint32_t user, const std::string& nickname) {
    std::optional<Opponent> found;
    // The lambda's result only reports whether the query could run. The player comes back through
    // found, which stays empty both when no row matches and when the statement could not be
    // prepared.
    players.run([&](sqlite3* db) {
        // The join with the requester's own row supplies the server to search, so the same
        // nickname on another server does not match. A requester without a row finds nobody.
        Statement query(db,
                        "SELECT other.user_index, other.nickname FROM players AS other JOIN players AS me "
                        "ON me.user_index = ?1 WHERE other.server = me.server AND other.nickname = ?2");
        if (!query.ready()) return false;
        query.bind(1, static_cast<std::int64_t>(user));
        query.bind(2, nickname);
        if (query.step() == SQLITE_ROW) {
            Opponent opponent;
            opponent.user = static_cast<std::int32_t>(query.integer(0));
            opponent.nickname = query.text(1);
            found = opponent;
        }
        return true;
    });
    if (!found) return found;
    CollectionStore collection(players);
    const auto owner = static_cast<std::uint32_t>(found->user);
    // Of the standing only the score is taken. Grade, portrait, guild, pet and pieces keep their
    // defaults, so opponentReply sends no pet and an empty piece list for a stored player.
    found->score = SeasonProgressStore::arenaStanding(players, owner, kMatchingRankedKind).score;
    for (int slot = 1; slot <= kMatchingTeamSize; ++slot) {
        const std::int64_t id = players.teamMember(owner, {"slot", kMatchingRankedTeam, "hero", slot});
        // An empty slot is skipped, not padded. With slots 1, 3 and 5 filled there are three
        // heroes, and their board entries still say 1, 3 and 5. A deck without heroes leaves the
        // list empty, which the matching route answers as no opponent.
        if (id <= 0) continue;
        const auto heroId = static_cast<std::uint32_t>(id);
        // The deck may name a hero that the collection has no entry for. One is then made from the
        // id, so the slot is still filled.
        const CollectionStore::Hero hero = collection.hero(owner, heroId).value_or(CollectionStore::Hero{heroId, 1});
        found->heroes.emplace_back(static_cast<std::int32_t>(hero.id), hero.level, 0, 0, 0, 0, 0, 0, hero.evolution, 0,
                                   hero.reinforce, hero.costume, 0, 0, hero.artifactLevel, hero.legend ? 1 : 0,
                                   hero.legendAcquired ? 1 : 0);
        found->board.emplace_back(slot, slot, static_cast<std::int32_t>(heroId));
    }
    return found;
}

// Spends one free entry, else one ticket of the arena's item, from the server's own counts.
bool chargeEntry(PlayerStore& players, std::uint32_t user, std::int64_t kind) {
    // For a player with no stored standing this holds the starting values, 5 entries among them.
    // The save below then writes 4 entries together with the starting score and grade, since the
    // whole standing is stored at once.
    SeasonProgressStore::ArenaStanding standing = arenaStandingOrStart(players, user, kind);
    if (standing.tickets > 0) {
        standing.tickets -= 1;
        return SeasonProgressStore::saveArenaStanding(players, user, kind, standing);
    }
    CollectionStore collection(players);
    const std::int32_t item = kind == kMatchingRankedKind ? kMatchingRankTicket : kMatchingGrandTicket;
    const std::int64_t held = collection.itemCount(user, item);
    // The count must be above 0 before one is taken, so it does not fall below zero. The result is
    // true only when the new count was also stored, and the caller offers an opponent only on
    // true.
    return held > 0 && collection.setItemCount(user, item, held - 1);
}

Route matching(const char* path, std::int64_t kind, std::vector<Opponent> opponents, bool closed,
               PlayerStore& players) {
    // The lambda owns its copy of the opponents but refers to the player store. The closed flag is
    // copied at registration too, so a changed setting takes effect only when the routes are
    // registered anew.
    return playerBody<proto::proto_getMatchingUser>(
        path, "proto_getMatchingUser",
        [kind, opponents = std::move(opponents), closed, &players](const proto::proto_getMatchingUser& body,
                                                                  std::uint32_t user) {
            // Tested before everything else, so closed arenas charge nothing and refuse training
            // as well.
            if (closed) return matchingRefusal(kMatchingArenaClosed);
            const std::string nickname = body.nickname() != nullptr ? body.nickname()->str() : std::string();
            if (!nickname.empty()) {
                // Training costs nothing; the name is one of the server's opponents or a stored player.
                const auto fixture = std::find_if(opponents.begin(), opponents.end(),
                                                  [&](const Opponent& o) { return o.nickname == nickname; });
                // The server's own opponents are searched first, so one of them hides a stored
                // player of the same nickname.
                if (fixture != opponents.end()) return opponentReply(*fixture);
                const std::optional<Opponent> stored = storedPlayer(players, user, nickname);
                if (!stored || stored->heroes.empty()) return matchingRefusal(kMatchingNoOpponent);
                return opponentReply(*stored);
            }
            // Has to come before the charge, or a player would pay for a match that nobody can
            // fill. It also keeps min_element from returning the end iterator, which is
            // dereferenced below.
            if (opponents.empty()) return matchingRefusal(kMatchingNoOpponent);
            if (!chargeEntry(players, user, kind)) return matchingRefusal(kMatchingNoTicket);
            // The opponent nearest the player's score.
            const std::int32_t score = arenaStandingOrStart(players, user, kind).score;
            // Compares distances from the player's score, above or below alike. On a tie
            // min_element keeps the first: for a score of 1000 and opponents at 900 and 1100 both
            // distances are 100, and the lower opponent number wins.
            const auto nearest = std::min_element(opponents.begin(), opponents.end(), [score](const Opponent& a, const Opponent& b) {
                return std::abs(a.score - score) < std::abs(b.score - score);
            });
            return opponentReply(*nearest);
        });
}

// The opponents and the player in one season's standing, ranked by score.
struct RankedArena {
    // Offsets into the builder given to rankedArena, so they can be used only for a reply finished
    // in that same builder.
    std::vector<flatbuffers::Offset<proto::proto_arenaRankingEntry>> entries;
    // Counted from 1. The player's row is added on every call, so the rank is set whenever
    // rankedArena returns.
    std::int32_t ownRank = 0;
};

RankedArena rankedArena(flatbuffers::FlatBufferBuilder& fbb, PlayerStore& players, const std::vector<Opponent>& opponents,
                        std::uint32_t user, std::int64_t kind) {
    const SeasonProgressStore::ArenaStanding standing = arenaStandingOrStart(players, user, kind);
    const std::string nickname = players.nickname(user);
    struct Row {
        std::int32_t user;
        std::string nickname;
        std::int32_t score;
        std::int32_t portrait;
        std::string guild;
        std::uint8_t grade;
    };
    std::vector<Row> rows;
    for (const Opponent& opponent : opponents)
        rows.push_back({opponent.user, opponent.nickname, opponent.score, opponent.portrait, opponent.guild, opponent.grade});
    // Added last on purpose of the stable sort below: the player ranks behind opponents with an
    // equal score. A grade below 0 is raised to 0 first, as the cast to an unsigned byte would
    // turn -1 into 255.
    rows.push_back({static_cast<std::int32_t>(user), nickname, standing.score, 0, "",
                    static_cast<std::uint8_t>(std::max(0, standing.grade))});
    // Highest score first. Opponents at 1200, 1000 and 900 and a player at 1000 sort to 1200,
    // 1000, the player, 900, which gives the player rank 3.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
    RankedArena ranked;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // The rank is the position in the list, so equal scores still get different ranks.
        const auto rank = static_cast<std::int32_t>(i + 1);
        if (row.user == static_cast<std::int32_t>(user)) ranked.ownRank = rank;
        ranked.entries.push_back(proto::Createproto_arenaRankingEntryDirect(fbb, row.user, row.nickname.c_str(), row.score,
                                                                            rank, row.portrait, 0, 0, 0, row.guild.c_str(),
                                                                            0, 0, 0, row.grade));
    }
    return ranked;
}

// The player's own row among the opponents, ranked by score.
template <class Reply, class Build>
Route rankingAround(const char* path, std::int64_t kind, std::vector<Opponent> opponents, PlayerStore& players,
                    Build build) {
    // The ranking is worked out anew for each request, so a changed score shows at the next read.
    // build receives the builder, the player's rank and the entries, and must finish its reply in
    // that builder.
    return playerRead(path, [kind, opponents = std::move(opponents), &players, build](const RouteRequest&, std::uint32_t user) {
        return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
            const RankedArena ranked = rankedArena(fbb, players, opponents, user, kind);
            return build(fbb, ranked.ownRank, ranked.entries);
        });
    });
}

// The season top lists of the ranking popup, for the requester only. This server runs one season:
// the previous one held nobody.
Route rankTopList(std::vector<Opponent> opponents, PlayerStore& players) {
    return ownRead("v3/user/arenaRanking/getUserArenaRankingTopList",
                   [opponents = std::move(opponents), &players](const RouteRequest&, std::uint32_t user) {
                       return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
                           const RankedArena ranked = rankedArena(fbb, players, opponents, user, kMatchingRankedKind);
                           return proto::Createproto_arenaTopListReplyDirect(fbb, 0, ranked.ownRank, &ranked.entries);
                       });
                   });
}

// Answers with a table whose fields are all left at their defaults, so it needs neither the
// opponents nor the store.
Route rankPrevTopList() {
    return ownRead("v0/user/arenaRanking/getUserArenaRankingPrevTopList", [](const RouteRequest&, std::uint32_t) {
        return route_body::built(
            [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_arenaSeasonTopListReply(fbb); });
    });
}

Route grandTopList(std::vector<Opponent> opponents, PlayerStore& players) {
    return ownRead(
        "v1/user/arenaGrand/readUserArenaGrandAllRankingTopList",
        [opponents = std::move(opponents), &players](const RouteRequest& request, std::uint32_t user) {
            const std::string& season = request.parameters[1];
            // The text is compared as it stands, so "01" is refused just like "2". This route is
            // registered with a trailing 2 because it reads a second path parameter.
            if (season != "0" && season != "1") return RouteReply::text(400, "the season is neither 0 nor 1");
            const bool current = season == "1";
            return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
                if (!current) return proto::Createproto_arenaSeasonTopListReply(fbb);
                const RankedArena ranked = rankedArena(fbb, players, opponents, user, kMatchingGrandKind);
                // RankedArena carries only the rank, so the grade and score for the reply's head
                // are read from the standing here.
                const SeasonProgressStore::ArenaStanding standing = arenaStandingOrStart(players, user, kMatchingGrandKind);
                return proto::Createproto_arenaSeasonTopListReplyDirect(fbb, 0, ranked.ownRank, standing.grade,
                                                                        standing.score, &ranked.entries);
            });
        },
        2);
}

}  // namespace

// Reads the table on every call and keeps only what identifies and ranks an opponent; heroes,
// pieces, pet and board are left out.
std::vector<ArenaFixturePlayer> ArenaMatchingRoutes::fixturePlayers(const DataFolder& data) {
    std::vector<ArenaFixturePlayer> players;
    for (const Opponent& opponent : opponentsOf(TableRows::load(data, "arena_opponent")))
        players.push_back({static_cast<std::uint32_t>(opponent.user), opponent.nickname, opponent.score, opponent.grade,
                           opponent.portrait, opponent.guild});
    return players;
}

bool ArenaMatchingRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    const std::vector<Opponent> opponents = opponentsOf(TableRows::load(data, "arena_opponent"));
    // The development switch that closes both arenas, for their closed screens.
    const bool closed = TableRows::load(data, "server_setting").setting("arena_closed", 0) != 0;
    std::vector<Route> list{
        matching("v10/user/arenaRanking/getMatchingUser", kMatchingRankedKind, opponents, closed, players),
        matching("v5/user/arenaGrand/getArenaGrandMatchingUser", kMatchingGrandKind, opponents, closed, players),
        rankingAround<proto::proto_readArenaRankingListReply>(
            "v3/user/arenaRanking/getUserArenaRankingList", kMatchingRankedKind, opponents, players,
            [](flatbuffers::FlatBufferBuilder& fbb, std::int32_t,
               const std::vector<flatbuffers::Offset<proto::proto_arenaRankingEntry>>& entries) {
                return proto::Createproto_readArenaRankingListReplyDirect(fbb, 0, &entries);
            }),
        rankingAround<proto::proto_readArenaGrandRankingListReply>(
            "v1/user/arenaGrand/readUserArenaGrandRankingList", kMatchingGrandKind, opponents, players,
            [](flatbuffers::FlatBufferBuilder& fbb, std::int32_t rank,
               const std::vector<flatbuffers::Offset<proto::proto_arenaRankingEntry>>& entries) {
                return proto::Createproto_readArenaGrandRankingListReplyDirect(fbb, 0, rank, &entries);
            }),
        rankTopList(opponents, players),
        rankPrevTopList(),
        grandTopList(opponents, players),
    };
    // Stops at the first route the table does not accept and leaves the reason in error. The
    // routes before it have already been handed over by then.
    for (Route& route : list) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
