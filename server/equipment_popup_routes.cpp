/*
 * Handles two changes to a player's piece, flipping its lock and paying gold to open a socket, and
 * sets up a one-time gift piece. Each handler reads the current record through the collection
 * store, checks it, changes its own copy and writes that back, so nothing is altered until the
 * update calls. The socket prices come from settings rows loaded once, when the routes are added.
 * Refusals travel as result codes inside a normal reply, while a missing player or a failed write
 * gets an HTTP error.
 */
#include "equipment_popup_routes.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "collection_store.h"
#include "counter_store.h"
#include "equipment_generated.h"
#include "item_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "start_gift_route.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Piece = CollectionStore::Piece;

constexpr std::int32_t kPopupDone = 127;
// The lock's piece is not the player's.
constexpr std::int32_t kPopupNoPiece = 13;
// The unlock's refusals: the socket is open already, too little gold, no such piece or socket.
constexpr std::int32_t kUnlockOpenAlready = 1;
constexpr std::int32_t kUnlockTooLittleGold = 6;
constexpr std::int32_t kUnlockNoSuchSocket = 20;
constexpr std::int32_t kEquipmentPopupSocketClosed = 0;
constexpr std::int32_t kSocketOpened = 1;
// The start piece's values, and the counter that remembers it was given.
constexpr std::int32_t kStartPieceGrade = 9;
// Socket 1 holds the same 1 that an unlock writes and socket 2 the 0 that counts as closed, so
// socket 2 is the one left to buy.
constexpr const char* kStartPieceSockets = R"({"socket1":1,"socket2":0})";
constexpr const char* kStartPieceGiven = "equipment_start_piece";

// The gold a socket's unlock costs, by the "setting" rows; 0 when the table has none.
std::uint32_t socketCost(const TableRows& settings, std::uint32_t socket) {
    // Any number but 1 reads the second price, so the caller has to let only 1 and 2 through.
    const char* key = socket == 1 ? "equip_socket1_cost" : "equip_socket2_cost";
    for (const rapidjson::Value& row : settings.rows()) {
        // Rows of another shape or without a text idx are passed over, since strcmp needs a real
        // string.
        if (!row.IsObject()) continue;
        const auto idx = row.FindMember("idx");
        if (idx == row.MemberEnd() || !idx->value.IsString() || std::strcmp(idx->value.GetString(), key) != 0)
            continue;
        const auto value = row.FindMember("value");
        // The first row with the key decides; if its value is absent or not a number the search
        // ends and the unlock is free.
        if (value == row.MemberEnd() || !value->value.IsNumber()) return 0;
        const double cost = value->value.GetDouble();
        // The fraction is cut off, so 1500.9 costs 1500, and a negative price becomes 0 before the
        // unsigned conversion.
        return cost > 0.0 ? static_cast<std::uint32_t>(cost) : 0;
    }
    return 0;
}

RouteReply lockReply(std::int32_t result, std::uint8_t before) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_updateUserEquipmentLockReply(fbb, result, before));
    return route_body::reply(fbb);
}

RouteReply unlockReply(std::int32_t result, std::uint32_t gold) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_updateUserEquipmentUnlockSocketReply(fbb, result, gold));
    return route_body::reply(fbb);
}

}  // namespace

bool EquipmentPopupRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                               std::string& error) {
    CollectionStore store(players);
    const TableRows settings = TableRows::load(data, "setting");
    std::vector<Route> added{
        // Answers the flag held before the toggle, then flips it.
        player_route::playerBody<proto::proto_updateUserEquipmentLock>(
            "v0/user/equipment/updateUserEquipmentLock", "proto_updateUserEquipmentLock",
            [store](const proto::proto_updateUserEquipmentLock& body,
                    std::uint32_t user) mutable -> std::optional<RouteReply> {
                std::optional<Piece> piece = store.piece(user, body.unique_id());
                if (!piece) return lockReply(kPopupNoPiece, 0);
                // Taken before the flip: locking an unlocked piece answers 0, and the next toggle
                // answers 1.
                const std::uint8_t before = piece->locked ? 1 : 0;
                piece->locked = !piece->locked;
                store.updatePiece(user, *piece);
                return lockReply(kPopupDone, before);
            }),
        player_route::playerBody<proto::proto_updateUserEquipmentUnlockSocket>(
            "v0/user/equipment/unlockSocket", "proto_updateUserEquipmentUnlockSocket",
            [store, settings](const proto::proto_updateUserEquipmentUnlockSocket& body,
                              std::uint32_t user) mutable -> std::optional<RouteReply> {
                // Read ahead of the other checks because each result code below is sent with the
                // player's gold.
                std::optional<CollectionStore::Holdings> holdings = store.holdings(user);
                if (!holdings) return RouteReply::text(404, "no such player");
                const std::uint32_t socket = body.socket();
                // A socket number other than 1 or 2 skips the lookup and ends in the same refusal
                // as an unknown piece.
                std::optional<Piece> piece =
                    socket == 1 || socket == 2 ? store.piece(user, body.unique_id()) : std::nullopt;
                if (!piece) return unlockReply(kUnlockNoSuchSocket, holdings->gold);
                // Tested before the price, so a repeated request for an open socket costs nothing.
                if (CollectionStore::socketOf(*piece, static_cast<int>(socket)) != kEquipmentPopupSocketClosed)
                    return unlockReply(kUnlockOpenAlready, holdings->gold);
                const std::uint32_t cost = socketCost(settings, socket);
                // Gold is unsigned, so this has to come before the subtraction, which would
                // otherwise wrap round. Exactly enough passes: 500 gold at a cost of 500 leaves 0.
                if (holdings->gold < cost) return unlockReply(kUnlockTooLittleGold, holdings->gold);
                holdings->gold -= cost;
                CollectionStore::setSocket(*piece, static_cast<int>(socket), kSocketOpened);
                // The gold is written first, and the || skips the piece when that write fails, so
                // a socket is not opened without its payment being stored.
                if (!store.setHoldings(user, *holdings) || !store.updatePiece(user, *piece))
                    return RouteReply::text(500, "the unlock was not stored");
                return unlockReply(kPopupDone, holdings->gold);
            }),
    };
    for (Route& route : added) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}

bool EquipmentPopupRoutes::addStartPiece(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                         std::string& error) {
    const bool shipped = TableRows::load(data, "equipment").first("idx", kStartPieceIndex) != nullptr;
    // A table without the piece is no error: no gift route is added and setup goes on.
    if (!shipped) return true;
    // Gives the piece and passes the read on to the equipment routes.
    Piece piece;
    piece.index = kStartPieceIndex;
    piece.grade = kStartPieceGrade;
    piece.rareLevel = 1;
    piece.socket = kStartPieceSockets;
    // Uses the same path as the equipment read, so it has to be added ahead of that route to run
    // first.
    return routes.add(start_gift::onePiece("v0/user/equipment", players, kStartPieceGiven, piece), error);
}
