#include "summon_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "counted_advert.h"
#include "gem_purse.h"
#include "route_body.h"
#include "summon_generated.h"
#include "table_rows.h"
#include "timed_offers.h"
#include "town_rewards.h"
#include "weighted_draw.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr std::int32_t kSummoned = 127;
constexpr std::int32_t kTooFewGems = 2;
// Refused before anything is charged: the chosen heroes (or the table) give nothing to draw.
constexpr std::int32_t kNothingDrawn = 3;
// An advert summon without a watched advert left, or of more than one draw.
constexpr std::int32_t kNoAdvert = 10;
// The watched advert each advert summon spent is kept under this kind.
constexpr const char* kSummonAdvertKind = "summon_advert";
// The pick-up draws from exactly this many distinct heroes.
constexpr std::size_t kPickupPicks = 15;
constexpr int kHeroReward = 2;
constexpr int kZuvuvorReward = 17;
// Rows of "select_summon_hero" of this type name the heroes of the pick-up.
constexpr std::int64_t kPickupHeroRow = 3;
// Summon type 0 draws once; any other type ten times.
constexpr int kTenDraws = 10;
constexpr int kHighestRarity = 5;
// Fixed seeds, so that a run of the local server is repeatable.
constexpr std::uint32_t kCreatureDrawSeed = 3003;
constexpr std::uint32_t kChipDrawSeed = 2001;

// The draws of the creature and data-chip summons, one engine each, shared by every request.
struct SummonDraws {
    std::mutex mutex;
    std::mt19937 creatures{kCreatureDrawSeed};
    std::mt19937 chips{kChipDrawSeed};
};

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
// summon the gems cannot pay keeps nothing it drew. An advert summon is one draw that spends a
// watched advert of `advert` instead of gems. `draw` gives the draws (none when empty), `answer`
// stores them and builds the reply with the gems left.
template <class Body, class Draw, class Answer>
Route summonRoute(const char* path, const char* table, PlayerStore& players, TableRows prices, std::int32_t advert,
                  Draw draw, Answer answer) {
    return {"POST", path, table,
            [&players, prices = std::move(prices), advert, draw,
             answer](const RouteRequest& request) -> std::optional<RouteReply> {
                const Body& body = *route_body::of<Body>(request);
                const std::uint32_t user = route_body::userOf(body);
                if (user == 0) return RouteReply::text(400, "the request carries no user index");
                const int draws = drawsOf(static_cast<std::uint8_t>(body.summon_type()));
                const bool byAd = body.by_ad() != 0;
                if (byAd && draws != 1) return refusedSummon(kNoAdvert);
                const auto drawn = draw(body, draws);
                if (drawn.empty()) return refusedSummon(kNothingDrawn);
                if (byAd) {
                    ProgressStore progress(players);
                    CounterStore counters(players);
                    if (!counted_advert::take(progress, counters, user, advert, kSummonAdvertKind, advert))
                        return refusedSummon(kNoAdvert);
                    return answer(body, drawn, GemPurse::held(players, user).value_or(0));
                }
                const std::optional<std::uint32_t> left = GemPurse::charge(players, user, priceOf(prices, draws));
                if (!left) return refusedSummon(kTooFewGems);
                return answer(body, drawn, *left);
            }};
}

// The pick-up's choice: exactly 15 distinct heroes the hero table holds; none otherwise.
std::vector<int> pickedHeroes(const proto::proto_selectSummonHero& body, const TableRows& heroes) {
    const auto* ids = body.heroes();
    if (ids == nullptr || ids->size() != kPickupPicks) return {};
    std::set<std::uint32_t> seen;
    std::vector<int> picks;
    for (const std::uint32_t id : *ids) {
        if (!seen.insert(id).second || heroes.first("id", id) == nullptr) return {};
        picks.push_back(static_cast<int>(id));
    }
    return picks;
}

// One creature: a rarity by the summon row's "per_1".."per_5", then any creature of that rarity
// alike. 0 when the tables give none.
int drawCreature(const TableRows& summons, const TableRows& creatures, std::mt19937& engine) {
    const rapidjson::Value* summon = summons.first();
    std::int64_t rarity = 0;
    if (summon != nullptr) {
        std::vector<double> weights;
        for (int r = 1; r <= kHighestRarity; ++r) weights.push_back(TableRows::number(*summon, ("per_" + std::to_string(r)).c_str()));
        rarity = static_cast<std::int64_t>(weighted_draw::index(weights, engine)) + 1;
    }
    std::vector<int> ofRarity;
    for (const rapidjson::Value& row : creatures.rows()) {
        if (TableRows::integer(row, "rarity") == rarity) ofRarity.push_back(static_cast<int>(TableRows::integer(row, "id")));
    }
    if (ofRarity.empty()) {
        const rapidjson::Value* first = creatures.first();
        return first != nullptr ? static_cast<int>(TableRows::integer(*first, "id")) : 0;
    }
    return ofRarity[std::uniform_int_distribution<std::size_t>(0, ofRarity.size() - 1)(engine)];
}

// One data chip: a row of "summon_probability" under the summon's "itemidx", by its "i_per".
// 0 when the summon names no such rows.
int drawChip(const TableRows& summons, const TableRows& chances, std::mt19937& engine) {
    const rapidjson::Value* summon = summons.first();
    if (summon == nullptr) return 0;
    const std::int64_t group = TableRows::integer(*summon, "itemidx");
    std::vector<const rapidjson::Value*> rows;
    std::vector<double> weights;
    for (const rapidjson::Value& row : chances.rows()) {
        if (TableRows::integer(row, "idx") != group) continue;
        rows.push_back(&row);
        weights.push_back(TableRows::number(row, "i_per"));
    }
    if (rows.empty()) return 0;
    return static_cast<int>(TableRows::integer(*rows[weighted_draw::index(weights, engine)], "i_idx"));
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
    const TableRows chances = TableRows::load(data, "summon_probability");
    const TableRows heroes = TableRows::load(data, "character");
    const auto summonDraws = std::make_shared<SummonDraws>();
    std::vector<Route> all = {
        summonRead("v0/user/item/readSelectSummonHeroInfo", heroRows, true),
        summonRead("v0/user/pet/readSummonMonsterInfo", zuvuvorRows, false),
        summonRead("v0/user/item/readSummonUserEquipmentDataChip", chipRows, false),
        // The chosen heroes are drawn in turn and join the player's collection, so the next
        // read of the heroes lists them (a hero held already gains a piece; one held only as
        // pieces joins). The summon opens the timed offers of goods gained.
        summonRoute<proto::proto_selectSummonHero>(
            "v1/user/item/selectSummonHero", "proto_selectSummonHero", players, heroRows, counted_advert::kPickupSummon,
            [heroes](const proto::proto_selectSummonHero& body, int draws) {
                const std::vector<int> picks = pickedHeroes(body, heroes);
                std::vector<int> drawn;
                for (int draw = 0; !picks.empty() && draw < draws; ++draw)
                    drawn.push_back(picks[static_cast<std::size_t>(draw) % picks.size()]);
                return drawn;
            },
            [&players, offers = TimedOffers(data, players)](const proto::proto_selectSummonHero& body,
                                                            const std::vector<int>& drawn, std::uint32_t gems) {
                CollectionStore collection(players);
                const std::uint32_t user = route_body::userOf(body);
                for (int hero : drawn) {
                    if (!town_rewards::joinHero(collection, user, hero))
                        return RouteReply::text(500, "the store refused a summoned hero");
                }
                offers.open(user, TimedOffers::kGoodsGained);
                return drawnReply(gems, kHeroReward, drawn);
            }),
        // Each drawn creature is kept: one the player lacks joins, one held gains a piece.
        summonRoute<proto::proto_summonMonster>(
            "v1/user/pet/summonMonster", "proto_summonMonster", players, zuvuvorRows, counted_advert::kZuvuvorSummon,
            [draws = summonDraws, zuvuvorRows, zuvuvors](const proto::proto_summonMonster&, int count) {
                std::vector<int> drawn;
                const std::lock_guard<std::mutex> hold(draws->mutex);
                for (int draw = 0; draw < count; ++draw) {
                    const int creature = drawCreature(zuvuvorRows, zuvuvors, draws->creatures);
                    if (creature != 0) drawn.push_back(creature);
                }
                return drawn;
            },
            [&players](const proto::proto_summonMonster& body, const std::vector<int>& drawn, std::uint32_t gems) {
                const std::uint32_t user = route_body::userOf(body);
                for (int creature : drawn) {
                    if (!town_rewards::creditCreature(players, user, creature, 1))
                        return RouteReply::text(500, "the store refused a summoned creature");
                }
                return drawnReply(gems, kZuvuvorReward, drawn);
            }),
        // Drawn chips are kept as items, one line of the reply per kind drawn.
        summonRoute<proto::proto_summonUserEquipmentDataChip>(
            "v1/user/item/summonUserEquipmentDataChip", "proto_summonUserEquipmentDataChip", players, chipRows,
            counted_advert::kDataChipSummon,
            [draws = summonDraws, chipRows, chances](const proto::proto_summonUserEquipmentDataChip&, int count) {
                std::map<int, std::int32_t> counted;
                {
                    const std::lock_guard<std::mutex> hold(draws->mutex);
                    for (int draw = 0; draw < count; ++draw) {
                        const int chip = drawChip(chipRows, chances, draws->chips);
                        if (chip != 0) ++counted[chip];
                    }
                }
                std::vector<proto::proto_dataChipResult> drawn;
                for (const auto& [chip, chips] : counted) drawn.emplace_back(0, chip, chips);
                return drawn;
            },
            [&players](const proto::proto_summonUserEquipmentDataChip& body,
                       const std::vector<proto::proto_dataChipResult>& results, std::uint32_t gems) {
                const std::uint32_t user = route_body::userOf(body);
                for (const proto::proto_dataChipResult& result : results) {
                    const town_rewards::Currency item{true, result.chip_index()};
                    if (!town_rewards::setHeld(players, user, item,
                                               town_rewards::held(players, user, item) + result.count()))
                        return RouteReply::text(500, "the store refused a summoned data chip");
                }
                flatbuffers::FlatBufferBuilder fbb(128);
                fbb.Finish(proto::Createproto_dataChipSummonReplyDirect(fbb, kSummoned, gems, &results));
                return route_body::reply(fbb);
            }),
    };
    for (Route& route : all) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
