/*
 * Raises a hero's artifact by one level and charges the player for it. The table rows are read
 * once, when the route is registered, and the handler keeps them with its own CollectionStore over
 * the shared PlayerStore. A request passes through a chain of checks that ends at the first
 * refusal with its result code; once all of them have passed, gold or gems, items and hero pieces
 * are taken and the level is saved. The handler then reads the holdings again, so the reply shows
 * what the store holds after the attempt, refused or not.
 */
#include "artifact_routes.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "common_generated.h"
#include "equipment_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Success, and the value an Outcome starts with, so each refusal has to set its own code.
constexpr std::int32_t kDone = 127;
// Not enough gold or gems, no next level, too few pieces or items, a hero not held.
constexpr std::int32_t kTooLittleGold = 1;
constexpr std::int32_t kTooFewGems = 2;
constexpr std::int32_t kNoNextLevel = 5;
constexpr std::int32_t kTooFewMaterials = 6;
constexpr std::int32_t kNoSuchHero = 8;
// The hero has not reached the evolution that opens its artifact.
constexpr std::int32_t kArtifactLocked = 9;
// The values of a row's currency column; a row with any other value takes neither gold nor gems.
constexpr std::int32_t kGold = 1;
constexpr std::int32_t kGems = 2;
// The first number of a stock line in the reply. Picked materials in the request must carry the
// piece kind too.
constexpr std::uint32_t kPieceStock = 2;
constexpr std::uint32_t kItemStock = 3;
// Classes 1 to 5 ask for pieces of that class; any other value takes every class.
constexpr std::int64_t kLastClass = 5;

// One level's costs, as its row gives them.
struct LevelCost {
    // The defaults describe a level that costs nothing, so load fills in just what the row asks
    // for.
    std::int32_t currency = 0;
    std::int64_t amount = 0;
    std::vector<std::pair<std::int32_t, std::int64_t>> items;
    // Left at 0 when the row names no pieces: every class is then accepted and an empty pick is
    // enough.
    std::int64_t pieceClass = 0;
    std::int64_t pieces = 0;
};

// Costs are keyed by hero and by the level being reached, not the level held: going from 4 to 5 is
// charged by the row of level 5.
class ArtifactTable {
public:
    static ArtifactTable load(const DataFolder& data) {
        ArtifactTable table;
        const TableRows rows = TableRows::load(data, "character_artifact");
        for (const rapidjson::Value& row : rows.rows()) {
            LevelCost cost;
            cost.currency = static_cast<std::int32_t>(TableRows::integer(row, "m_idx1"));
            cost.amount = TableRows::integer(row, "m_count1");
            // Each array pairs an item column with its count column; an item index of 0 means that
            // the slot is unused.
            for (const char* const* material : {kItem2, kItem4}) {
                const std::int64_t item = TableRows::integer(row, material[0]);
                if (item != 0) cost.items.emplace_back(static_cast<std::int32_t>(item), TableRows::integer(row, material[1]));
            }
            // Without an index in the third slot its class and count are ignored, so no pieces are
            // asked for.
            if (TableRows::integer(row, "m_idx3") != 0) {
                cost.pieceClass = TableRows::integer(row, "m_type3");
                cost.pieces = TableRows::integer(row, "m_count3");
            }
            table.levels_[{TableRows::integer(row, "character_idx"), TableRows::integer(row, "e_level")}] = cost;
        }
        const TableRows characters = TableRows::load(data, "character");
        for (const rapidjson::Value& row : characters.rows())
            table.classes_[TableRows::integer(row, "id")] = TableRows::integer(row, "class");
        const TableRows settings = TableRows::load(data, "setting");
        table.maxLevel_ = settings.setting("character_unique_slot_reinforce_max_open", 30);
        table.openEvolution_ = settings.setting("character_unique_slot_open", 0);
        return table;
    }
    // The pointer leads into the table's own map, so it is valid as long as the table is; null
    // means that no such level exists.
    const LevelCost* level(std::int64_t hero, std::int64_t level) const {
        const auto found = levels_.find({hero, level});
        return found != levels_.end() ? &found->second : nullptr;
    }
    // An unknown hero has class 0, which matches none of the classes 1 to 5, so its pieces fail
    // wherever a class is asked for.
    std::int64_t classOf(std::int64_t hero) const {
        const auto found = classes_.find(hero);
        return found != classes_.end() ? found->second : 0;
    }
    std::int64_t maxLevel() const { return maxLevel_; }
    std::int64_t openEvolution() const { return openEvolution_; }

private:
    static constexpr const char* kItem2[] = {"m_idx2", "m_count2"};
    static constexpr const char* kItem4[] = {"m_idx4", "m_count4"};
    std::map<std::pair<std::int64_t, std::int64_t>, LevelCost> levels_;
    std::map<std::int64_t, std::int64_t> classes_;
    std::int64_t maxLevel_ = 0;
    std::int64_t openEvolution_ = 0;
};

struct Outcome {
    std::int32_t result = kDone;
    std::int32_t level = 0;
    // One line per changed stock: its kind, the item or hero index, and the amount left, not the
    // amount spent.
    std::vector<std::array<std::uint32_t, 3>> stocks;
};

// The picked pieces, summed per hero: each must be a held hero of the asked class, with that many
// pieces; the sum must reach the level's count.
std::optional<std::map<std::uint32_t, std::int64_t>> pickedPieces(CollectionStore& store, std::uint32_t user,
                                                                  const ArtifactTable& table, const LevelCost& cost,
                                                                  const proto::proto_reinforceHeroArtifact& body) {
    // Summing per hero before comparing stops a hero from being listed twice to pass the check:
    // with 15 pieces held, two entries of 10 add up to 20 and are refused.
    std::map<std::uint32_t, std::int64_t> picked;
    if (const auto* materials = body.materials()) {
        for (const proto::proto_itemInfo* material : *materials) {
            // One bad entry refuses the whole pick instead of being skipped.
            if (material == nullptr || material->type() != kPieceStock || material->count() == 0) return std::nullopt;
            picked[material->index()] += material->count();
        }
    }
    std::int64_t total = 0;
    for (const auto& [hero, count] : picked) {
        const std::optional<CollectionStore::Hero> held = store.hero(user, hero);
        if (!held || held->piece < count) return std::nullopt;
        // A class of 3 takes only heroes of class 3, while 0 or 6 takes them all.
        const bool anyClass = cost.pieceClass < 1 || cost.pieceClass > kLastClass;
        if (!anyClass && table.classOf(hero) != cost.pieceClass) return std::nullopt;
        total += count;
    }
    // A sum above the count passes too, and reinforce then takes everything picked.
    if (total < cost.pieces) return std::nullopt;
    return picked;
}

// All checks come before the first write, so a refused request leaves the player's stocks as they
// were. From the moment the hero is found, refusals carry its present level for the reply.
Outcome reinforce(CollectionStore& store, std::uint32_t user, const ArtifactTable& table,
                  const proto::proto_reinforceHeroArtifact& body) {
    Outcome outcome;
    std::optional<CollectionStore::Hero> hero = store.hero(user, body.artifact_index());
    if (!hero) return {kNoSuchHero, 0, {}};
    outcome.level = hero->artifactLevel;
    if (hero->evolution < table.openEvolution()) return {kArtifactLocked, outcome.level, {}};
    // The level cap is tested before the rows: with a cap of 30, a hero at 29 looks up row 30, and
    // one at 30 gets none even if a row 31 exists.
    const LevelCost* cost = hero->artifactLevel < table.maxLevel()
                                ? table.level(body.artifact_index(), hero->artifactLevel + 1)
                                : nullptr;
    if (cost == nullptr) return {kNoNextLevel, outcome.level, {}};
    std::optional<CollectionStore::Holdings> holdings = store.holdings(user);
    if (!holdings) return {kNoSuchHero, outcome.level, {}};
    // A negative cost counts as free. Without the clamp, -5 would pass the checks below and, cast
    // to unsigned, add 5 to the holdings.
    const std::int64_t amount = std::max<std::int64_t>(cost->amount, 0);
    if (cost->currency == kGold && holdings->gold < amount) return {kTooLittleGold, outcome.level, {}};
    if (cost->currency == kGems && holdings->gems < amount) return {kTooFewGems, outcome.level, {}};
    for (const auto& [item, count] : cost->items) {
        if (store.itemCount(user, item) < count) return {kTooFewMaterials, outcome.level, {}};
    }
    const std::optional<std::map<std::uint32_t, std::int64_t>> picked = pickedPieces(store, user, table, *cost, body);
    if (!picked) return {kTooFewMaterials, outcome.level, {}};

    // The checks above guarantee that the holdings cover the amount, so the unsigned subtraction
    // cannot wrap.
    if (cost->currency == kGold) holdings->gold -= static_cast<std::uint32_t>(amount);
    if (cost->currency == kGems) holdings->gems -= static_cast<std::uint32_t>(amount);
    store.setHoldings(user, *holdings);
    for (const auto& [item, count] : cost->items) {
        const std::int64_t left = store.itemCount(user, item) - count;
        store.setItemCount(user, item, left);
        outcome.stocks.push_back({kItemStock, static_cast<std::uint32_t>(item), static_cast<std::uint32_t>(left)});
    }
    // pickedPieces has found each of these heroes with at least this many pieces, so the record is
    // there and its count stays at zero or above.
    for (const auto& [id, count] : *picked) {
        std::optional<CollectionStore::Hero> material = store.hero(user, id);
        // The reinforced hero may pay with its own pieces. Its new count must reach the hero copy
        // as well, because the save after the loop writes the whole row: with 50 pieces and 20
        // picked, it would otherwise put 50 back over the 30.
        if (id == hero->id) material = hero;
        material->piece -= static_cast<std::uint32_t>(count);
        if (id == hero->id) hero->piece = material->piece;
        store.saveHero(user, *material);
        outcome.stocks.push_back({kPieceStock, id, material->piece});
    }
    hero->artifactLevel += 1;
    store.saveHero(user, *hero);
    outcome.level = hero->artifactLevel;
    return outcome;
}

}  // namespace

// The lambda owns copies of the store and the table, and is mutable because it calls the store's
// non-const methods.
bool ArtifactRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    const ArtifactTable table = ArtifactTable::load(data);
    CollectionStore store(players);
    return routes.add(
        player_route::playerBody<proto::proto_reinforceHeroArtifact>(
            "v0/user/hero/artifact/reinforceHeroArtifact", "proto_reinforceHeroArtifact",
            [store, table](const proto::proto_reinforceHeroArtifact& body,
                           std::uint32_t user) mutable -> std::optional<RouteReply> {
                // A player without a resources row is turned away here, before any result code is
                // worked out.
                if (!store.holdings(user)) return RouteReply::text(404, "no such player");
                const Outcome outcome = reinforce(store, user, table, body);
                // The reply's gold and gems are signed 32-bit, so larger holdings are shown
                // capped: 3000000000 goes out as 2147483647, while the stored value is untouched.
                const CollectionStore::Holdings after = store.holdings(user).value_or(CollectionStore::Holdings{});
                flatbuffers::FlatBufferBuilder fbb(128);
                std::vector<flatbuffers::Offset<proto::proto_itemInfo>> stocks;
                for (const auto& stock : outcome.stocks)
                    stocks.push_back(proto::Createproto_itemInfo(fbb, stock[0], stock[1], stock[2]));
                fbb.Finish(proto::Createproto_reinforceHeroArtifactReplyDirect(
                    fbb, outcome.result, body.artifact_index(),
                    static_cast<std::int32_t>(std::min<std::uint32_t>(after.gold, INT32_MAX)),
                    static_cast<std::int32_t>(std::min<std::uint32_t>(after.gems, INT32_MAX)), outcome.level, &stocks));
                return route_body::reply(fbb);
            }),
        error);
}
