#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "player_store.h"

// Whole-number values a player keeps per kind and key in the player store: the story quest and
// its count, bought packages and shop rows, open offers and their days, the pub, the creature
// dungeon, the tile-digging board and the tribe towers. The kinds are the routes' own names, never
// text a client sent. Safe from any thread.
class CounterStore {
public:
    explicit CounterStore(PlayerStore& players) : players_(players) {}

    std::optional<std::int64_t> find(std::uint32_t user, std::string_view kind, std::int64_t key);
    std::int64_t value(std::uint32_t user, std::string_view kind, std::int64_t key, std::int64_t fallback = 0) {
        return find(user, kind, key).value_or(fallback);
    }
    // The same, for the 32-bit fields of the replies.
    std::int32_t number(std::uint32_t user, std::string_view kind, std::int64_t key, std::int64_t fallback = 0) {
        return static_cast<std::int32_t>(value(user, kind, key, fallback));
    }
    bool set(std::uint32_t user, std::string_view kind, std::int64_t key, std::int64_t value);
    // Adds to the value (0 when none is kept) and returns the sum.
    std::int64_t add(std::uint32_t user, std::string_view kind, std::int64_t key, std::int64_t amount);
    // The (key, value) pairs of a kind, by key.
    using Item = std::pair<std::int64_t, std::int64_t>;
    std::vector<Item> list(std::uint32_t user, std::string_view kind);
    // Forgets every value of a kind, or one.
    bool clear(std::uint32_t user, std::string_view kind);
    bool erase(std::uint32_t user, std::string_view kind, std::int64_t key);

private:
    PlayerStore& players_;
};
