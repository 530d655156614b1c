/*
 * Moves a reinforce level between two owned pieces for gems, and hooks a start gift in front of
 * the equipment read. A request body reaches transfer, which loads both pieces, checks them, works
 * out the price, charges the gems and only then writes the pieces; the reply carries a result code
 * and the gem balance. The tables are loaded once, at registration. The gift takes its gems from
 * the same transferPrice, so they cover one transfer between the two pieces it gives.
 */
#include "equipment_transfer_routes.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "collection_store.h"
#include "gem_purse.h"
#include "item_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "start_gift_route.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Piece = CollectionStore::Piece;

constexpr std::int32_t kTransferGiftGrade = 6;
constexpr std::string_view kTransferGiftGiven = "equipment_transfer_gift";

struct TransferTables {
    TableRows equipment;
    TableRows reinforces;
};

// gems is the player's balance, not the price: the amount held before the request on a refusal,
// the amount left after a transfer.
RouteReply transferReply(std::int32_t result, std::uint32_t gems) {
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_transferReinforceLevelReply(fbb, result, gems));
    return route_body::reply(fbb);
}

// The reinforce row of that level, or the last row when the level has none.
const rapidjson::Value* transferReinforceRow(const TableRows& reinforces, std::int64_t level) {
    // A negative level is looked up as level 0.
    if (const rapidjson::Value* row = reinforces.first("r_level", level < 0 ? 0 : level)) return row;
    const auto rows = reinforces.rows();
    // This is the last row in table order, not the one with the highest level, and there is none
    // when the table is empty.
    return rows.Empty() ? nullptr : &rows[rows.Size() - 1];
}

// The row comes from the source's level and the column from its grade: a grade 6 piece at level 5
// reads "grade6_r_cost" in the row with r_level 5. Returns -1 without a row, which callers must
// handle before using the price.
std::int64_t transferPrice(const TransferTables& tables, const Piece& source) {
    const rapidjson::Value* row = transferReinforceRow(tables.reinforces, source.reinforceLevel);
    if (!row) return -1;
    const std::string column = "grade" + std::to_string(source.grade) + "_r_cost";
    return TableRows::integer(*row, column.c_str());
}

// Returns -1 for a piece whose index is not in the table. Two such pieces would compare as equal,
// so transfer also refuses a negative type.
std::int64_t transferMainType(const TransferTables& tables, const Piece& piece) {
    const rapidjson::Value* row = tables.equipment.first("idx", piece.index);
    return row ? TableRows::integer(*row, "type_main") : -1;
}

RouteReply transfer(CollectionStore& store, PlayerStore& players, const TransferTables& tables,
                    const proto::proto_transferReinforceLevel& body, std::uint32_t user) {
    // Read first because each refusal below reports it.
    const std::uint32_t held = GemPurse::held(players, user).value_or(0);
    std::optional<Piece> source = store.piece(user, body.source_id());
    // One id for both sides counts as a missing target, so a piece cannot be transferred onto
    // itself.
    std::optional<Piece> target = body.target_id() != body.source_id() ? store.piece(user, body.target_id()) : std::nullopt;
    if (!source || !target) return transferReply(EquipmentTransferRoutes::kNoPiece, held);
    const std::int64_t mainType = transferMainType(tables, *source);
    // An equal level is refused too: with a source at 5, a target at 4 passes and one at 5 does
    // not.
    if (source->grade != target->grade || mainType < 0 || mainType != transferMainType(tables, *target) ||
        target->reinforceLevel >= source->reinforceLevel)
        return transferReply(EquipmentTransferRoutes::kMismatch, held);
    const std::int64_t price = transferPrice(tables, *source);
    // A missing price row gives the same code as too few gems. Past this line the price lies
    // between 0 and held, so the cast to 32 bits below loses nothing.
    if (price < 0 || price > held) return transferReply(EquipmentTransferRoutes::kTooFewGems, held);
    // Charged before the pieces are touched, so a failed charge leaves both as they were.
    const std::optional<std::uint32_t> left = GemPurse::charge(players, user, static_cast<std::uint32_t>(price));
    if (!left) return transferReply(EquipmentTransferRoutes::kTooFewGems, held);
    // The level replaces the target's own and is not added to it: source 5 and target 2 become 0
    // and 5. It must be copied before the source is reset.
    target->reinforceLevel = source->reinforceLevel;
    source->reinforceLevel = 0;
    store.updatePiece(user, *target);
    store.updatePiece(user, *source);
    return transferReply(EquipmentTransferRoutes::kDone, *left);
}

}  // namespace

bool EquipmentTransferRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    CollectionStore store(players);
    PlayerStore* shared = &players;
    TransferTables tables{TableRows::load(data, "equipment"), TableRows::load(data, "equipment_reinforce")};
    // The lambda is mutable because transfer takes its captured store by non-const reference.
    return routes.add(player_route::playerBody<proto::proto_transferReinforceLevel>(
                          "v0/user/equipment/transferReinforceLevel", "proto_transferReinforceLevel",
                          [store, shared, tables](const proto::proto_transferReinforceLevel& body,
                                                  std::uint32_t user) mutable -> std::optional<RouteReply> {
                              return transfer(store, *shared, tables, body, user);
                          }),
                      error);
}

bool EquipmentTransferRoutes::addStartGift(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                           std::string& error) {
    // Without the gift piece in the table no gift is registered, and that counts as success.
    if (TableRows::load(data, "equipment").first("idx", kGiftPieceIndex) == nullptr) return true;
    const TransferTables tables{TableRows::load(data, "equipment"), TableRows::load(data, "equipment_reinforce")};
    // Serves both to work out the price and as the template of the two pieces given.
    Piece reinforced;
    reinforced.index = kGiftPieceIndex;
    reinforced.grade = kTransferGiftGrade;
    reinforced.reinforceLevel = kGiftLevel;
    // Without a price row the gift gives the pieces alone.
    const std::int64_t price = std::max<std::int64_t>(transferPrice(tables, reinforced), 0);
    return routes.add(start_gift::beforeRead("v0/user/equipment", players, kTransferGiftGiven,
                                             [reinforced, price](CollectionStore& store, std::uint32_t user) {
                                                 // The same index and grade at level 0 meets each
                                                 // condition transfer sets for a target.
                                                 Piece twin = reinforced;
                                                 twin.reinforceLevel = 0;
                                                 // Read before any piece is added, so a player
                                                 // without a resource record gets nothing and the
                                                 // gift reports false.
                                                 std::optional<CollectionStore::Holdings> holdings = store.holdings(user);
                                                 if (!holdings || !store.addNewPiece(user, reinforced) ||
                                                     !store.addNewPiece(user, twin))
                                                     return false;
                                                 holdings->gems += static_cast<std::uint32_t>(price);
                                                 return store.setHoldings(user, *holdings);
                                             }),
                      error);
}
