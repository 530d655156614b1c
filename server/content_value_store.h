#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "player_store.h"

// The small whole-number values of a player's contents that need no table of their own (the pub,
// the creature dungeon, the tile-digging board, the tribe towers), kept in the player store's file
// by area name and item number. Every statement binds its values. Safe from any thread.
class ContentValueStore {
public:
    using Item = std::pair<std::int64_t, std::int64_t>;

    explicit ContentValueStore(PlayerStore& players) : players_(players) {}

    // `fallback` when the item was never written.
    std::int64_t value(std::uint32_t user, std::string_view area, std::int64_t item, std::int64_t fallback = 0);
    // The same, for the 32-bit fields of the replies.
    std::int32_t number(std::uint32_t user, std::string_view area, std::int64_t item, std::int64_t fallback = 0) {
        return static_cast<std::int32_t>(value(user, area, item, fallback));
    }
    bool put(std::uint32_t user, std::string_view area, std::int64_t item, std::int64_t value);
    // Adds to the item's value, 0 when never written.
    bool add(std::uint32_t user, std::string_view area, std::int64_t item, std::int64_t amount) {
        return put(user, area, item, value(user, area, item) + amount);
    }
    // Every (item, value) of the area, by item.
    std::vector<Item> items(std::uint32_t user, std::string_view area);
    bool erase(std::uint32_t user, std::string_view area);
    bool erase(std::uint32_t user, std::string_view area, std::int64_t item);

private:
    PlayerStore& players_;
};
