#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "collection_store.h"
#include "counter_store.h"
#include "player_route.h"

// A new player's one-time gift ahead of a read: the first time a player with a resource record
// reads `path`, `give(store, user)` runs, and once it reports the gift made the counter `given`
// remembers it. The read always goes on to the routes behind.
namespace start_gift {

template <class Give>
Route beforeRead(const char* path, PlayerStore& players, std::string_view given, Give give) {
    CollectionStore store(players);
    CounterStore counters(players);
    return player_route::playerRead(
        path, [store, counters, given, give](const RouteRequest&, std::uint32_t user) mutable -> std::optional<RouteReply> {
            if (!store.holdings(user) || counters.find(user, given, 0)) return std::nullopt;
            if (give(store, user)) counters.set(user, given, 0, 1);
            return std::nullopt;
        });
}

// The gift of one piece, made as `piece` describes it, ahead of a read of `path`.
inline Route onePiece(const char* path, PlayerStore& players, std::string_view given, CollectionStore::Piece piece) {
    return beforeRead(path, players, given, [piece](CollectionStore& store, std::uint32_t user) {
        return store.addNewPiece(user, piece).has_value();
    });
}

}  // namespace start_gift
