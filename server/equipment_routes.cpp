/*
 * Answers the read requests for a player's pieces, locks, items, recipe counts and the wearer of
 * one piece. Each handler holds its own copy of the stores, fetches the player's records anew on
 * every request and packs them into a FlatBuffers reply, changing nothing itself. Most are a
 * single pass over one collection; the wearer lookup combines two sources, the piece's own record
 * and the saved team texts, with the texts taking precedence.
 */
#include "equipment_routes.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "collection_store.h"
#include "equipment_generated.h"
#include "piece_entry.h"
#include "player_route.h"
#include "route_body.h"
#include "team_text_store.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerRead;
using Piece = CollectionStore::Piece;

constexpr std::int32_t kEquipmentRead = 127;

// The team and hero of the first saved equipment text that puts the piece on someone.
struct Wearer {
    // Both stay 0 in the reply when neither the record nor a saved text names a wearer.
    std::int32_t deck = 0;
    std::int32_t hero = 0;
};

// Searches the sets in order and stops at the first slot holding the id. With a text of key 2
// whose set has idx 1001 and id 55 in one of the worn slots, asking for 55 gives deck 2 and hero
// 1001.
std::optional<Wearer> wearerIn(const TeamTextStore::Text& saved, std::uint32_t uniqueId) {
    rapidjson::Document sets;
    sets.Parse(saved.text.c_str(), saved.text.size());
    // Text that does not parse, or is not an array, counts as naming nobody, so the caller moves
    // on to the next one.
    if (sets.HasParseError() || !sets.IsArray()) return std::nullopt;
    for (const rapidjson::Value& set : sets.GetArray()) {
        if (!set.IsObject()) continue;
        for (const char* key : piece_entry::kWornSlotKeys) {
            const auto worn = set.FindMember(key);
            // The type test has to come before GetUint, which may only be called on an unsigned
            // number; a slot holding text or a negative number is skipped.
            if (worn == set.MemberEnd() || !worn->value.IsUint() || worn->value.GetUint() != uniqueId) continue;
            const auto hero = set.FindMember("idx");
            // The guild-arena text is kept apart from the saved teams; the client names it 104.
            const std::int32_t deck = saved.team == "guild" ? 104 : static_cast<std::int32_t>(saved.key);
            // A set without a whole-number idx still yields its deck, with hero 0.
            return Wearer{deck, hero != set.MemberEnd() && hero->value.IsInt() ? hero->value.GetInt() : 0};
        }
    }
    return std::nullopt;
}

std::vector<Route> equipmentRoutes(PlayerStore& players) {
    CollectionStore collection(players);
    TeamTextStore texts(players);
    return {
        playerRead("v0/user/equipment",
                   [collection](const RouteRequest&, std::uint32_t user) mutable {
                       flatbuffers::FlatBufferBuilder fbb(512);
                       // FlatBuffers does not allow nested building, so each entry is finished in
                       // the same builder first and only its offset is kept for the list.
                       std::vector<flatbuffers::Offset<proto::proto_userEquipmentInfo>> entries;
                       for (const Piece& piece : collection.pieces(user)) {
                           // Pieces in storage are left out here and in the count below, so the
                           // two replies agree: five pieces with two stored give three in both.
                           if (!piece.storage) entries.push_back(piece_entry::of(fbb, piece));
                       }
                       fbb.Finish(proto::Createproto_userEquipmentListDirect(fbb, &entries));
                       return route_body::reply(fbb);
                   }),
        playerRead("v0/user/equipment/lock",
                   [collection](const RouteRequest&, std::uint32_t user) mutable {
                       std::vector<std::uint32_t> locked;
                       for (const Piece& piece : collection.pieces(user)) {
                           // Unlike the equipment list, this one does not look at storage, so a
                           // locked piece is named wherever it is kept.
                           if (piece.locked) locked.push_back(piece.uniqueId);
                       }
                       flatbuffers::FlatBufferBuilder fbb(128);
                       fbb.Finish(proto::Createproto_userEquipmentLockListDirect(fbb, &locked));
                       return route_body::reply(fbb);
                   }),
        playerRead("v0/user/item",
                   [collection](const RouteRequest&, std::uint32_t user) mutable {
                       std::vector<proto::proto_resourceInfo> items;
                       // Items go out as type, index and count in the store's order, with no
                       // filtering or merging.
                       for (const CollectionStore::Item& item : collection.items(user))
                           items.emplace_back(item.type, item.index, item.count);
                       flatbuffers::FlatBufferBuilder fbb(256);
                       fbb.Finish(proto::Createproto_userItemListDirect(fbb, &items));
                       return route_body::reply(fbb);
                   }),
        playerRead("v0/user/equipment/count",
                   [collection](const RouteRequest&, std::uint32_t user) mutable {
                       std::int32_t outside = 0;
                       for (const Piece& piece : collection.pieces(user)) outside += piece.storage ? 0 : 1;
                       flatbuffers::FlatBufferBuilder fbb(64);
                       fbb.Finish(proto::Createproto_userEquipmentCount(fbb, outside));
                       return route_body::reply(fbb);
                   }),
        playerRead("v1/user/equipment/readUserEquipmentExp",
                   [collection](const RouteRequest&, std::uint32_t user) mutable {
                       std::vector<proto::proto_equipmentRecipeExp> recipes;
                       // Each pair holds a recipe's output and its count; a player with none still
                       // gets the done code with an empty list.
                       for (const auto& [output, count] : collection.recipes(user)) recipes.emplace_back(output, count);
                       flatbuffers::FlatBufferBuilder fbb(128);
                       fbb.Finish(proto::Createproto_userEquipmentExpDirect(fbb, kEquipmentRead, &recipes));
                       return route_body::reply(fbb);
                   }),
        playerRead(
            "v1/user/hero/readUserHeroEquipmentSlotInfo",
            [texts, collection](const RouteRequest& request, std::uint32_t user) mutable -> std::optional<RouteReply> {
                const std::optional<std::uint32_t> uniqueId = route_body::decimal(request.parameters[1]);
                // Refused here, before any store is read.
                if (!uniqueId) return RouteReply::text(400, "the unique id is not a number");
                // The team the piece's record names, unless a saved team text names another.
                Wearer wearer;
                // A negative wornDeck means the record names no team, so the zeros stay; deck 0 is
                // accepted as a real value.
                if (const std::optional<CollectionStore::Piece> piece = collection.piece(user, *uniqueId);
                    piece && piece->wornDeck >= 0)
                    wearer = Wearer{piece->wornDeck, piece->wornHero};
                // The first text that has the piece wins and ends the search. If the record says
                // deck 1 and hero 7 but a saved text for team 3 puts the piece on hero 9, the
                // reply is 3 and 9.
                for (const TeamTextStore::Text& saved : texts.texts(user, TeamTextStore::kEquipment)) {
                    if (const std::optional<Wearer> found = wearerIn(saved, *uniqueId)) {
                        wearer = *found;
                        break;
                    }
                }
                flatbuffers::FlatBufferBuilder fbb(64);
                // An id the player does not own is not refused; unless a saved text names it, the
                // answer is that id with deck 0 and hero 0.
                fbb.Finish(proto::Createproto_heroEquipmentSlotInfo(fbb, *uniqueId, wearer.deck, wearer.hero));
                return route_body::reply(fbb);
            },
            2),
    };
}

}  // namespace

bool EquipmentRoutes::add(RouteTable& routes, PlayerStore& players, std::string& error) {
    // The loop keeps the returned vector alive until it ends, so its routes can be moved out one
    // by one; the first one refused stops the setup, with the reason left to error.
    for (Route& route : equipmentRoutes(players)) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
