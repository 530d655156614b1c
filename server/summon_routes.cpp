#include "summon_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "gem_purse.h"
#include "route_body.h"
#include "summon_generated.h"
#include "table_rows.h"
#include "town_rewards.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr std::int32_t kSummoned = 127;
constexpr std::int32_t kTooFewGems = 2;
// Refused before anything is charged: the chosen heroes (or the table) give nothing to draw.
constexpr std::int32_t kNothingDrawn = 3;
constexpr int kHeroReward = 2;
constexpr int kZuvuvorReward = 17;
// Rows of "select_summon_hero" of this type name the heroes of the pick-up.
constexpr std::int64_t kPickupHeroRow = 3;
// Summon type 0 draws once; any other type ten times.
constexpr int kTenDraws = 10;

int drawsOf(std::uint8_t type) { return type == 0 ? 1 : kTenDraws; }

std::uint32_t priceOf(const TableRows& rows, int draws) {
    const rapidjson::Value* row = rows.first();
    if (row == nullptr) return 0;
    return static_cast<std::uint32_t>(TableRows::integer(*row, draws == 1 ? "1_price" : "10_price"));
}

// The read of one summon: its first row's index; the pick-up also lists its heroes, weighted by
// their "normal" column. A new player has no discounts.
Route summonRead(const char* path, TableRows rows, bool withRates) {
    return {"GET",
            path,
            "",
            [rows = std::move(rows), withRates](const RouteRequest& request) -> std::optional<RouteReply> {
                if (!route_body::userOfPath(request)) return RouteReply::text(400, "the user index is not a number");
                const rapidjson::Value* first = rows.first();
                const auto index = static_cast<std::int32_t>(first != nullptr ? TableRows::integer(*first, "idx") : 0);
                std::vector<proto::proto_pickupRate> rates;
                if (withRates) {
                    for (const rapidjson::Value& row : rows.rows()) {
                        if (TableRows::integer(row, "type") != kPickupHeroRow) continue;
                        rates.emplace_back(static_cast<std::uint32_t>(TableRows::integer(row, "idx")),
                                           static_cast<std::uint32_t>(TableRows::integer(row, "normal")));
                    }
                }
                flatbuffers::FlatBufferBuilder fbb(128);
                fbb.Finish(proto::Createproto_summonInfoReplyDirect(fbb, index, 0, 0, withRates ? &rates : nullptr));
                return route_body::reply(fbb);
            },
            1,
            1};
}

RouteReply refusedSummon(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_summonReply(fbb, result));
    return route_body::reply(fbb);
}

// Draws first, then charges: a summon that draws nothing is refused with nothing charged, and a
// summon the gems cannot pay keeps nothing it drew. `draw` gives the draws (none when empty),
// `answer` stores them and builds the reply with the gems left.
template <class Body, class Draw, class Answer>
Route summonRoute(const char* path, const char* table, PlayerStore& players, TableRows prices, Draw draw, Answer answer) {
    return {"POST", path, table,
            [&players, prices = std::move(prices), draw, answer](const RouteRequest& request) -> std::optional<RouteReply> {
                const Body& body = *route_body::of<Body>(request);
                const std::uint32_t user = route_body::userOf(body);
                if (user == 0) return RouteReply::text(400, "the request carries no user index");
                const int draws = drawsOf(static_cast<std::uint8_t>(body.summon_type()));
                const auto drawn = draw(body, draws);
                if (drawn.empty()) return refusedSummon(kNothingDrawn);
                const std::optional<std::uint32_t> left = GemPurse::charge(players, user, priceOf(prices, draws));
                if (!left) return refusedSummon(kTooFewGems);
                return answer(body, drawn, *left);
            }};
}

RouteReply drawnReply(std::uint32_t gems, int rewardType, const std::vector<int>& drawn) {
    flatbuffers::FlatBufferBuilder fbb(256);
    std::vector<flatbuffers::Offset<proto::proto_summonResult>> results;
    for (int index : drawn) {
        const proto::proto_resourceInfo reward(rewardType, index, 1);
        results.push_back(proto::Createproto_summonResult(fbb, 0, &reward));
    }
    fbb.Finish(proto::Createproto_summonReplyDirect(fbb, kSummoned, gems, &results));
    return route_body::reply(fbb);
}

}  // namespace

bool SummonRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    const TableRows heroRows = TableRows::load(data, "select_summon_hero");
    const TableRows zuvuvorRows = TableRows::load(data, "zuvuvor_summon");
    const TableRows chipRows = TableRows::load(data, "equipment_data_chip_summon");
    const TableRows zuvuvors = TableRows::load(data, "zuvuvor");
    std::vector<Route> all = {
        summonRead("v0/user/item/readSelectSummonHeroInfo", heroRows, true),
        summonRead("v0/user/pet/readSummonMonsterInfo", zuvuvorRows, false),
        summonRead("v0/user/item/readSummonUserEquipmentDataChip", chipRows, false),
        // The chosen heroes are drawn in turn and join the player's collection, so the next
        // read of the heroes lists them (a hero held already gains a piece; one held only as
        // pieces joins).
        summonRoute<proto::proto_selectSummonHero>(
            "v1/user/item/selectSummonHero", "proto_selectSummonHero", players, heroRows,
            [](const proto::proto_selectSummonHero& body, int draws) {
                std::vector<int> drawn;
                const auto* heroes = body.heroes();
                for (int draw = 0; heroes != nullptr && heroes->size() > 0 && draw < draws; ++draw) {
                    const auto hero = heroes->Get(static_cast<flatbuffers::uoffset_t>(draw) % heroes->size());
                    if (hero != 0) drawn.push_back(static_cast<int>(hero));
                }
                return drawn;
            },
            [&players](const proto::proto_selectSummonHero& body, const std::vector<int>& drawn, std::uint32_t gems) {
                CollectionStore collection(players);
                const std::uint32_t user = route_body::userOf(body);
                for (int hero : drawn) {
                    if (!town_rewards::joinHero(collection, user, hero))
                        return RouteReply::text(500, "the store refused a summoned hero");
                }
                return drawnReply(gems, kHeroReward, drawn);
            }),
        summonRoute<proto::proto_summonMonster>(
            "v1/user/pet/summonMonster", "proto_summonMonster", players, zuvuvorRows,
            [zuvuvors](const proto::proto_summonMonster&, int draws) {
                const rapidjson::Value* first = zuvuvors.first();
                const int creature = first != nullptr ? static_cast<int>(TableRows::integer(*first, "id")) : 0;
                return std::vector<int>(creature != 0 ? draws : 0, creature);
            },
            [](const proto::proto_summonMonster&, const std::vector<int>& drawn, std::uint32_t gems) {
                return drawnReply(gems, kZuvuvorReward, drawn);
            }),
        summonRoute<proto::proto_summonUserEquipmentDataChip>(
            "v1/user/item/summonUserEquipmentDataChip", "proto_summonUserEquipmentDataChip", players, chipRows,
            [chipRows](const proto::proto_summonUserEquipmentDataChip&, int draws) {
                std::vector<proto::proto_dataChipResult> drawn;
                const rapidjson::Value* first = chipRows.first();
                const int chip = first != nullptr ? static_cast<int>(TableRows::integer(*first, "itemidx")) : 0;
                if (chip != 0) drawn.emplace_back(0, chip, draws);
                return drawn;
            },
            [](const proto::proto_summonUserEquipmentDataChip&, const std::vector<proto::proto_dataChipResult>& drawn,
               std::uint32_t gems) {
                flatbuffers::FlatBufferBuilder fbb(128);
                fbb.Finish(proto::Createproto_dataChipSummonReplyDirect(fbb, kSummoned, gems, &drawn));
                return route_body::reply(fbb);
            }),
    };
    for (Route& route : all) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
