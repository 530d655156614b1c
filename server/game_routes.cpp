/*
 * Assembles the server's whole route table and connects it to the HTTP server. Building comes
 * first: the fixtures of the data folder, then the two table queries defined here, then the routes
 * of the feature modules, stopping at the first failure. Installing then serves the table files
 * directly and sends other GET, POST, PUT and DELETE requests to the route table, whose reply is
 * copied into the HTTP response. The handlers hold references to the data folder and the route
 * table, so both must outlive the server.
 */
#include "game_routes.h"

#include <httplib.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "account_routes.h"
#include "creature_routes.h"
#include "artifact_routes.h"
#include "equipment_growth_routes.h"
#include "equipment_routes.h"
#include "costume_routes.h"
#include "hero_comment_routes.h"
#include "hero_routes.h"
#include "hero_growth_routes.h"
#include "progress_routes.h"
#include "dungeon_routes.h"
#include "gm_raid_routes.h"
#include "monster_park_routes.h"
#include "pet_dungeon_routes.h"
#include "dungeon_sweep_routes.h"
#include "relic_defence_routes.h"
#include "event_ads_draw_routes.h"
#include "event_dungeon_routes.h"
#include "event_board_game_routes.h"
#include "event_game_routes.h"
#include "event_hand_game_routes.h"
#include "event_pull_routes.h"
#include "event_raid_routes.h"
#include "event_minimap_routes.h"
#include "event_roulette_routes.h"
#include "event_santa_routes.h"
#include "quest_routes.h"
#include "summon_routes.h"
#include "resource_routes.h"
#include "table_replies.h"
#include "team_list_routes.h"
#include "team_routes.h"
#include "arena_finish_routes.h"
#include "arena_matching_routes.h"
#include "arena_routes.h"
#include "new_arena_routes.h"
#include "pass_routes.h"
#include "event_attendance_routes.h"
#include "event_bingo_routes.h"
#include "event_reward_routes.h"
#include "mail_routes.h"
#include "town_quest_routes.h"
#include "town_shop_routes.h"
#include "town_trade_routes.h"
#include "integrated_shop_routes.h"
#include "attendance_routes.h"
#include "main_quest_routes.h"
#include "package_routes.h"
#include "offer_routes.h"
#include "event_list_routes.h"
#include "guild_entry_routes.h"
#include "guild_found_routes.h"
#include "guild_invest_routes.h"
#include "guild_skill_routes.h"
#include "guild_member_routes.h"
#include "guild_routes.h"
#include "pub_routes.h"
#include "zuvuvor_tribe_routes.h"
// The equipment detail popup.
#include "equipment_popup_routes.h"
#include "content_entry_routes.h"
#include "lab_routes.h"
// The equipment upgrade popup.
#include "equipment_upgrade_routes.h"
#include "equipment_grade_routes.h"
#include "shop_routes.h"
#include "hero_evolution_routes.h"
#include "equipment_decomposition_routes.h"
#include "tile_reward_routes.h"
#include "log_out_routes.h"
#include "ranking_routes.h"
#include "offline_reward_routes.h"
#include "equipment_transfer_routes.h"
#include "revive_routes.h"
#include "dungeon_run_routes.h"
#include "item_use_routes.h"
#include "event_ruins_routes.h"
#include "event_run_routes.h"
#include "chat_report_routes.h"

namespace {

// Content type of the binary replies built here; the table files are sent as JSON instead.
constexpr const char* kFlatBuffers = "application/octet-stream";

// The client writes the version in decimal and asks with "0" to get everything.
std::optional<std::int64_t> versionOf(const std::string& text) {
    std::int64_t version = 0;
    // The text is not handed over as a C string; from_chars works on a begin and an end, so the
    // end is kept to compare with later.
    const char* end = text.data() + text.size();
    // from_chars takes no leading spaces and no plus sign, ignores the locale and throws nothing.
    // A minus sign is accepted, so "-1" gives the version -1.
    const auto [stop, error] = std::from_chars(text.data(), end, version);
    // Both tests are needed. An empty text or a number too large for 64 bits sets the error, while
    // "12a" parses as 12 without one and is caught because parsing stopped before the end.
    if (error != std::errc() || stop != end) return std::nullopt;
    return version;
}

// Checks the form only and converts nothing, so a number of any length passes. An empty text, a
// sign or a space does not.
bool isDecimal(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Wraps a finished buffer as a reply with status 200; the body is moved in, so large replies are
// not copied here.
RouteReply flatBuffer(std::string body) { return {200, std::move(body), kFlatBuffers}; }

// Adds the two reads that tell a client where to fetch its tables. Both handlers keep a reference
// to `data`, which must outlive the routes, but their own copy of `baseUrl`, because the caller's
// string is gone once building ends.
bool addTableQueries(RouteTable& routes, const DataFolder& data, const std::string& baseUrl,
                     std::string& error) {
    Route upperVersion{"GET",
                       "v0/gameData/table/getGameTableUpperVersion",
                       "",
                       [&data, baseUrl](const RouteRequest& request) -> std::optional<RouteReply> {
                           // Index 0 is there to read because the route is declared with 1 as both
                           // its fewest and its most parameters.
                           const std::optional<std::int64_t> version = versionOf(request.parameters[0]);
                           // A bad version is answered with a 400 here, so the request is not
                           // passed on to a later route.
                           if (!version) return RouteReply::text(400, "the table version is not a number");
                           // The tables are compared on each request: version "0" asks for those
                           // newer than 0, "57" for those newer than 57.
                           return flatBuffer(TableReplies::upperVersion(baseUrl, data.newerThan(*version)));
                       },
                       1,
                       1};
    // Asked without a path parameter, or with the user index when sent as a plain read.
    Route language{"GET",
                   "v0/gameData/table/getLanguageDataTable",
                   "",
                   [&data, baseUrl](const RouteRequest& request) -> std::optional<RouteReply> {
                       // The parameter may be missing, so emptiness is tested before index 0 is
                       // read. A user index such as "1024" is accepted but not used; anything
                       // else, such as "abc", makes the handler decline instead of answering with
                       // an error.
                       if (!request.parameters.empty() && !isDecimal(request.parameters[0]))
                           return std::nullopt;
                       return flatBuffer(TableReplies::languageTable(baseUrl, data.find("language")));
                   },
                   0,
                   1};
    // The second route is not tried when the first is refused, so `error` keeps the reason of the
    // one that failed.
    return routes.add(std::move(upperVersion), error) && routes.add(std::move(language), error);
}

// Copies the query into the standard container the route table expects, which keeps the table free
// of httplib types. Being a multimap, it keeps a key that is sent more than once.
std::multimap<std::string, std::string> queryOf(const httplib::Request& request) {
    return {request.params.begin(), request.params.end()};
}

}  // namespace

// Call this before install, with a table that can be thrown away on failure: routes added before
// the failing one are not taken out again. What the handlers refer to, `data` and `players` above
// all, must outlive the table.
bool GameRoutes::build(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string baseUrl,
                       const ServerClock& clock, RequestLog& log, std::string& error) {
    // Fixtures go in before the routes written in code, which is what lets them stand in for
    // those. One limited to a single answer replies to the first request and then lets the coded
    // route take over.
    for (const FixtureRoute& fixture : data.fixtures()) {
        if (!routes.add(FixtureRoutes::routeOf(fixture), error)) return false;
    }
    // The chain runs from left to right and stops at the first false, with the reason left in
    // `error`. The order is part of the behaviour, because a handler may decline and leave a
    // request to a later one: a route that must act ahead of another on the same path has to stand
    // before it. Put a new module after the ones it relies on, and its starting gifts before the
    // read that shows them.
    return addTableQueries(routes, data, baseUrl, error) && AccountRoutes::add(routes, players, error) &&
           TeamRoutes::add(routes, players, error) &&
           // Ahead of the resource read it adds to.
           EquipmentUpgradeRoutes::addStartMaterials(routes, data, players, error) &&
           ResourceRoutes::add(routes, data, players, error) && ProgressRoutes::add(routes, data, players, clock, error) &&
           QuestRoutes::add(routes, data, players, clock, error) &&
           SummonRoutes::add(routes, data, players, error) &&
           DungeonRoutes::addStartDungeons(routes, data, players, error) &&
           DungeonRoutes::add(routes, data, players, error) &&
           GmRaidRoutes::add(routes, data, players, clock, error) &&
           PetDungeonRoutes::add(routes, data, players, clock, error) &&
           MonsterParkRoutes::add(routes, data, players, error) &&
           DungeonSweepRoutes::add(routes, data, players, error) &&
           RelicDefenceRoutes::add(routes, data, players, clock, error) &&
           EquipmentPopupRoutes::addStartPiece(routes, data, players, error) &&
           EquipmentDecompositionRoutes::addStartGift(routes, data, players, error) &&
           EquipmentTransferRoutes::addStartGift(routes, data, players, error) &&
           EquipmentGrowthRoutes::addStartParts(routes, data, players, error) &&
           EquipmentGrowthRoutes::addStartBreakable(routes, data, players, error) &&
           ItemUseRoutes::addStartBox(routes, data, players, error) &&
           EventRewardRoutes::addStartTreeItems(routes, data, players, error) &&
           EventHandGameRoutes::addStartCoins(routes, data, players, error) &&
           EventRaidRoutes::addStartItems(routes, data, players, error) &&
           EventRouletteRoutes::addStartTickets(routes, data, players, error) &&
           EventBoardGameRoutes::add(routes, data, players, error) &&
           EventSantaRoutes::add(routes, data, players, clock, error) &&
           EquipmentGrowthRoutes::addStartChips(routes, data, players, error) &&
           HeroRoutes::addStartEquipment(routes, data, players, error) &&
           EquipmentRoutes::add(routes, players, error) &&
           EquipmentGrowthRoutes::add(routes, data, players, error) &&
           ArtifactRoutes::add(routes, data, players, error) &&
           EquipmentGradeRoutes::add(routes, data, players, error) &&
           CreatureRoutes::addStartCreature(routes, data, players, error) &&
           CreatureRoutes::addStartPets(routes, data, players, error) &&
           CreatureRoutes::add(routes, data, players, error) && CostumeRoutes::add(routes, data, players, error) &&
           HeroCommentRoutes::add(routes, players, error) &&
           HeroRoutes::add(routes, data, players, error) &&
           TeamListRoutes::add(routes, players, error) && EventGameRoutes::add(routes, players, error) &&
           EventGameRoutes::addTreeTouch(routes, data, players, error) &&
           EventHandGameRoutes::add(routes, data, players, error) &&
           EventRaidRoutes::add(routes, data, players, error) &&
           EventPullRoutes::add(routes, data, players, clock, error) &&
           EventRouletteRoutes::add(routes, data, players, error) &&
           EventMinimapRoutes::add(routes, data, players, error) &&
           EventDungeonRoutes::add(routes, data, players, error) &&
           EventAdsDrawRoutes::add(routes, data, players, error) &&
           ArenaRoutes::add(routes, players, clock, error) && ArenaFinishRoutes::add(routes, data, players, error) &&
           ArenaMatchingRoutes::add(routes, data, players, error) &&
           NewArenaRoutes::add(routes, data, players, clock, error) &&
           PassRoutes::add(routes, data, players, clock, error) &&
           EventRewardRoutes::add(routes, data, players, error) && EventBingoRoutes::add(routes, data, players, clock, error) &&
           MailRoutes::add(routes, data, players, error) &&
           TownQuestRoutes::add(routes, data, players, clock, error) &&
           TownShopRoutes::add(routes, data, players, clock, error) &&
           TownTradeRoutes::add(routes, data, players, clock, error) &&
           IntegratedShopRoutes::add(routes, data, players, clock, error) &&
           AttendanceRoutes::add(routes, data, players, error) &&
           EventAttendanceRoutes::add(routes, data, players, clock, error) &&
           MainQuestRoutes::add(routes, data, players, error) &&
           PackageRoutes::add(routes, data, players, error) &&
           OfferRoutes::add(routes, data, players, error) &&
           EventListRoutes::add(routes, data, players, error) &&
           GuildRoutes::add(routes, data, players, clock, error) && PubRoutes::add(routes, data, players, clock, error) &&
           PubRoutes::addContributions(routes, data, players, clock, error) &&
           PubRoutes::addExchanges(routes, data, players, clock, error) &&
           GuildFoundRoutes::add(routes, data, players, error) &&
           GuildMemberRoutes::add(routes, data, players, clock, error) &&
           GuildEntryRoutes::add(routes, data, players, clock, error) &&
           GuildInvestRoutes::add(routes, data, players, clock, error) &&
           GuildSkillRoutes::add(routes, data, players, error) &&
           ZuvuvorTribeRoutes::add(routes, data, players, clock, error) &&
           HeroGrowthRoutes::add(routes, data, players, error) &&
           EquipmentPopupRoutes::add(routes, data, players, error) &&
           ContentEntryRoutes::add(routes, data, players, error) &&
           LabRoutes::add(routes, data, players, error) &&
           EquipmentUpgradeRoutes::add(routes, data, players, error) &&
           ShopRoutes::add(routes, data, players, clock, error) &&
           HeroEvolutionRoutes::add(routes, data, players, error) &&
           EquipmentDecompositionRoutes::add(routes, data, players, error) &&
           TileRewardRoutes::add(routes, data, players, error) && LogOutRoutes::add(routes, players, clock, error) &&
           RankingRoutes::add(routes, error) &&
           OfflineRewardRoutes::add(routes, data, players, clock, error) &&
           EquipmentTransferRoutes::add(routes, data, players, error) &&
           ReviveRoutes::add(routes, data, players, error) &&
           ItemUseRoutes::add(routes, data, players, error) &&
           DungeonRunRoutes::add(routes, data, players, error) &&
           EventRunRoutes::add(routes, data, players, error) &&
           EventRuinsRoutes::add(routes, data, players, error) &&
           ChatReportRoutes::add(routes, log, error);
}

// Registers the handlers and does not start the server. They capture `data` and `routes` by
// reference, so neither may be destroyed or moved while the server can still take requests.
void GameRoutes::install(httplib::Server& server, const DataFolder& data, const RouteTable& routes) {
    // The path arrives percent-decoded; the pattern, and the folder again, allow nothing but a
    // plain file name below "tables/".
    server.Get(R"(/tables/([A-Za-z0-9_]+\.json))",
               [&data](const httplib::Request& request, httplib::Response& response) {
                   // The first capture is the file name with its extension: "/tables/item.json"
                   // asks the folder for "item.json". A deeper path such as "/tables/a/item.json"
                   // does not match, because the pattern allows no slash in the name.
                   const std::optional<std::string> file = data.readFile(request.matches[1].str());
                   if (!file) {
                       // The request ends here with a 404 and no body; it is not handed on to the
                       // route table, even if a route could answer that path.
                       response.status = 404;
                       return;
                   }
                   response.set_content(*file, "application/json");
               });

    // One handler serves all four methods. It passes the method on as a value, so the route table,
    // not httplib, decides which methods a path accepts.
    const auto answer = [&routes](const httplib::Request& request, httplib::Response& response) {
        // The raw body goes along unparsed, and decoding it is left to the route. The path is
        // passed as received, with its leading slash, although the routes are registered without
        // one.
        RouteReply reply = routes.answer(request.method, request.path, queryOf(request), request.body);
        // The status is taken over as it stands, so a fixture's 500 reaches the client as a 500.
        response.status = reply.status;
        response.set_content(std::move(reply.body), reply.contentType);
    };
    // The pattern matches any path, so this must stay the last GET handler: one registered after
    // it would never be reached. Methods without a line here, such as PATCH, do not come to the
    // route table.
    server.Get(".*", answer);
    server.Post(".*", answer);
    server.Put(".*", answer);
    server.Delete(".*", answer);
}
