/*
 * Raises an owned piece by one grade in exchange for gold, other pieces and items, and rolls the
 * added options the new grade brings. The request is checked in full first: recipe, gold, material
 * pieces, amounts, then the items held. Writing starts only after the last check, so a refusal
 * costs the player nothing. Requests share one state object with the tables, the offers and the
 * random engine, and its mutex is held from the first read to the reply, so two grade requests
 * cannot spend the same material.
 */
#include "equipment_grade_routes.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "equipment_option_roll.h"
#include "item_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"
#include "timed_offers.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Piece = CollectionStore::Piece;

// Also the answer of checkPieces when it has no objection, so it must differ from every refusal
// code.
constexpr std::uint8_t kGraded = 0;
// No such main piece, or it is at its highest grade.
constexpr std::uint8_t kNoRecipe = 1;
// A material is not the player's, listed twice, or not of the kind the recipe names.
constexpr std::uint8_t kWrongMaterial = 6;
constexpr std::uint8_t kTooLittleGold = 7;
// Fewer materials than the recipe needs.
constexpr std::uint8_t kTooFewMaterials = 9;
// A team wears a material.
constexpr std::uint8_t kWornMaterial = 70;

// Values of "mtype2" that stand for a range of sub types; other values name a single sub type.
constexpr std::int64_t kAnyWeapon = 102;
constexpr std::int64_t kAnyArmour = 103;
constexpr std::int32_t kEquipmentGradeRoutesItemReward = 3;
// The most materials one request may list, counting both piece groups and the piece items: 200
// pass, 201 are refused.
constexpr std::size_t kLongestList = 200;
// A fixed seed, so that a run of the local server rolls the same added options.
constexpr std::uint32_t kGradeOptionSeed = 106;

struct GradeTables {
    TableRows upgrades;
    TableRows equipment;
    EquipmentOptionRoll options;
};

// Shared by the route's copies; the engine is drawn under the lock.
struct GradeState {
    // In offers(std::move(offers)) the outer name is the member and the inner one the parameter,
    // which hides the member there.
    GradeState(GradeTables loaded, TimedOffers offers) : tables(std::move(loaded)), offers(std::move(offers)) {}
    GradeTables tables;
    TimedOffers offers;
    // One sequence runs on through all requests, so a roll depends on how many came before it and
    // in what order.
    std::mt19937 engine{kGradeOptionSeed};
    std::mutex mutex;
};

// Kind 102 takes sub types 1 to 5 and kind 103 takes 6 to 10. Any other kind has to match exactly:
// 11 takes sub type 11 alone.
bool fitsKind(std::int64_t kind, std::int64_t subKind) {
    if (kind == kAnyWeapon) return subKind >= 1 && subKind <= 5;
    if (kind == kAnyArmour) return subKind >= 6 && subKind <= 10;
    return subKind == kind;
}

// Rows are keyed by the grade they lead to, not the one held: a piece at grade 4 needs the row
// with grade 5. No such row means that the piece cannot go higher.
const rapidjson::Value* upgradeRow(const TableRows& rows, std::int32_t index, std::int32_t grade) {
    for (const rapidjson::Value& row : rows.rows()) {
        if (TableRows::integer(row, "e_idx") == index && TableRows::integer(row, "grade") == grade) return &row;
    }
    return nullptr;
}

// Joins the ids of all entries with this group number. Repeated ids are kept, so that checkPieces
// can find and refuse them. A request without materials gives an empty list.
std::vector<std::uint32_t> groupPieces(const proto::proto_createUserEquipment_v1& body, std::uint32_t group) {
    std::vector<std::uint32_t> ids;
    if (body.materials() == nullptr) return ids;
    for (const proto::proto_equipmentMaterialInfo* info : *body.materials()) {
        if (info->group() != group || info->unique_ids() == nullptr) continue;
        ids.insert(ids.end(), info->unique_ids()->begin(), info->unique_ids()->end());
    }
    return ids;
}

// Refusals pass the result alone, which leaves gold at 0 and both the piece and the items out of
// the reply.
RouteReply gradeReply(std::uint8_t result, std::uint32_t gold = 0, const Piece* piece = nullptr,
                      const std::map<std::int32_t, std::int64_t>& items = {}) {
    flatbuffers::FlatBufferBuilder fbb(128);
    flatbuffers::Offset<proto::proto_gradedEquipment> graded;
    if (piece != nullptr) {
        // Every added option of the piece: the game clears the ones it shows and adds these.
        std::vector<proto::proto_equipmentOption> options;
        for (const auto& [kind, value] : piece->options) options.emplace_back(kind, value);
        graded = proto::Createproto_gradedEquipmentDirect(fbb, piece->grade, &options);
    }
    std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
    // grade passes the counts left after spending, not the amounts spent. They are held within the
    // signed 32-bit field of the reply.
    for (const auto& [item, count] : items) {
        const auto goods = proto::Createproto_goodsResource(fbb, kEquipmentGradeRoutesItemReward, item,
                                                           static_cast<std::int32_t>(std::clamp<std::int64_t>(count, 0, INT32_MAX)));
        rewards.push_back(proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
    }
    // The reply field is signed while gold is not: 3000000000 is sent as 2147483647, and the store
    // keeps the full amount.
    fbb.Finish(proto::Createproto_createUserEquipmentReply_v1(fbb, result, static_cast<std::int32_t>(std::min<std::uint32_t>(gold, INT32_MAX)),
                                                             graded, rewards.empty() ? 0 : fbb.CreateVector(rewards)));
    return route_body::reply(fbb);
}

// Whether the pieces may be spent: 0, or the refusal.
std::uint8_t checkPieces(CollectionStore& store, std::uint32_t user, const std::vector<std::uint32_t>& ids,
                         std::uint32_t mainId, std::vector<std::uint32_t>& seen, const auto& fits) {
    for (const std::uint32_t id : ids) {
        const std::optional<Piece> piece = store.piece(user, id);
        // The main piece cannot be its own material. seen is shared by both groups, so a piece
        // listed in each is refused the second time. fits comes last because it needs a piece that
        // exists.
        if (!piece || id == mainId || std::find(seen.begin(), seen.end(), id) != seen.end() || !fits(*piece))
            return kWrongMaterial;
        if (piece->wornDeck >= 0) return kWornMaterial;
        // Accepted ids are collected here, and grade later removes exactly these pieces.
        seen.push_back(id);
    }
    return kGraded;
}

std::optional<RouteReply> grade(CollectionStore& store, GradeState& state, const proto::proto_createUserEquipment_v1& body,
                                std::uint32_t user) {
    const GradeTables& tables = state.tables;
    std::optional<CollectionStore::Holdings> holdings = store.holdings(user);
    if (!holdings) return RouteReply::text(404, "no such player");
    std::optional<Piece> main = store.piece(user, body.unique_index());
    // A piece that is not the player's and one without a further grade both end with a null row
    // and the same refusal.
    const rapidjson::Value* row = main ? upgradeRow(tables.upgrades, main->index, main->grade + 1) : nullptr;
    if (row == nullptr) return gradeReply(kNoRecipe);
    const std::int64_t price = TableRows::integer(*row, "price");
    // The price is tested for being positive before the cast, since a negative one would turn into
    // a huge unsigned number. A price of 0 or less costs nothing.
    if (price > 0 && holdings->gold < static_cast<std::uint64_t>(price)) return gradeReply(kTooLittleGold);

    const std::vector<std::uint32_t> first = groupPieces(body, 1);
    const std::vector<std::uint32_t> second = groupPieces(body, 2);
    const std::vector<std::uint32_t> pieceItems =
        body.item_indices() ? std::vector<std::uint32_t>(body.item_indices()->begin(), body.item_indices()->end())
                            : std::vector<std::uint32_t>();
    // Tested before the materials are looked up in the store, so an overlong list causes no
    // lookups.
    if (first.size() + second.size() + pieceItems.size() > kLongestList) return gradeReply(kWrongMaterial);
    std::vector<std::uint32_t> seen;
    const std::int64_t firstIdx = TableRows::integer(*row, "midx1");
    const std::int64_t firstGrade = TableRows::integer(*row, "mgrade1");
    // The first group must match the recipe exactly, in both index and grade; the second is
    // matched by grade and kind.
    std::uint8_t check = checkPieces(store, user, first, main->uniqueId, seen, [&](const Piece& piece) {
        return piece.index == firstIdx && piece.grade == firstGrade;
    });
    if (check != kGraded) return gradeReply(check);
    const std::int64_t secondKind = TableRows::integer(*row, "mtype2");
    const std::int64_t secondGrade = TableRows::integer(*row, "mgrade2");
    check = checkPieces(store, user, second, main->uniqueId, seen, [&](const Piece& piece) {
        const rapidjson::Value* record = tables.equipment.first("idx", piece.index);
        return piece.grade == secondGrade && record != nullptr && fitsKind(secondKind, TableRows::integer(*record, "type_sub"));
    });
    if (check != kGraded) return gradeReply(check);

    // Items spent: the piece items, one unit each, and the transfer material's counts.
    std::map<std::int32_t, std::int64_t> spent;
    // One map joins both lists, so an item named in each is compared with the stock as a whole: 1
    // here and 2 as transfer material need 3 held.
    for (const std::uint32_t item : pieceItems) spent[static_cast<std::int32_t>(item)] += 1;
    std::int64_t transferUnits = 0;
    if (body.items() != nullptr) {
        for (const proto::proto_itemInfo* item : *body.items()) {
            spent[static_cast<std::int32_t>(item->index())] += item->count();
            transferUnits += item->count();
        }
    }
    // The second requirement can be met by a mix: one piece, one piece item and one transfer unit
    // make 3.
    const auto secondAmount = static_cast<std::int64_t>(second.size() + pieceItems.size()) + transferUnits;
    // The recipe's amounts are minimums. Everything listed is spent, including what goes beyond
    // them.
    if (static_cast<std::int64_t>(first.size()) < TableRows::integer(*row, "mcnt1") ||
        secondAmount < TableRows::integer(*row, "mcnt2")) {
        return gradeReply(kTooFewMaterials);
    }
    // The remaining counts are worked out for every item before the first write, so a shortage in
    // the last one still leaves the others untouched.
    std::map<std::int32_t, std::int64_t> left;
    for (const auto& [item, count] : spent) {
        const std::int64_t held = store.itemCount(user, item);
        if (held < count) return gradeReply(kTooFewMaterials);
        left[item] = held - count;
    }

    // Cannot wrap below 0, because the gold was compared with the price above.
    holdings->gold -= static_cast<std::uint32_t>(std::max<std::int64_t>(price, 0));
    for (const std::uint32_t id : seen) store.removePiece(user, id);
    for (const auto& [item, count] : left) store.setItemCount(user, item, count);
    main->grade = static_cast<std::int32_t>(TableRows::integer(*row, "grade"));
    // A grade that carries more added options than the piece holds rolls the missing ones.
    const rapidjson::Value* record = tables.equipment.first("idx", main->index);
    // Taken before fillTo, which puts new options after the old ones, so everything from this
    // position on is new. With 2 held and 3 afterwards, added holds just the third.
    const std::size_t held = main->options.size();
    tables.options.fillTo(main->options, main->grade, record ? TableRows::integer(*record, "type_main") : 0, state.engine);
    const std::vector<EquipmentOptionRoll::Option> added(main->options.begin() + static_cast<std::ptrdiff_t>(held),
                                                         main->options.end());
    if (!store.updatePiece(user, *main) || !store.addOptions(user, main->uniqueId, added) ||
        !store.setHoldings(user, *holdings))
        return RouteReply::text(500, "the store refused the transcendence");
    // Reached only when the piece, its options and the gold were all stored, so a failed request
    // opens no offer.
    state.offers.open(user, TimedOffers::madeType(record ? TableRows::integer(*record, "type_main") : 0));
    return gradeReply(kGraded, holdings->gold, &*main, left);
}

}  // namespace

bool EquipmentGradeRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    // Shared because the handler may be copied while the mutex cannot be, and because all copies
    // must use the same lock and engine.
    auto state = std::make_shared<GradeState>(
        GradeTables{TableRows::load(data, "equipment_upgrade"), TableRows::load(data, "equipment"), EquipmentOptionRoll(data)},
        TimedOffers(data, players));
    CollectionStore store(players);
    return routes.add(player_route::playerBody<proto::proto_createUserEquipment_v1>(
                          "v1/user/equipment/grade", "proto_createUserEquipment_v1",
                          [store, state](const proto::proto_createUserEquipment_v1& body, std::uint32_t user) mutable {
                              // Covers the whole request, not just the roll, so that no other
                              // grade request changes the player's pieces between the checks and
                              // the writes.
                              const std::lock_guard<std::mutex> hold(state->mutex);
                              return grade(store, *state, body, user);
                          }),
                      error);
}
