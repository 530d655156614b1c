#pragma once
#include <cstdint>
#include <string_view>
#include <string>
#include <vector>

#include "player_store.h"

// What the event games and event dungeons keep of a player in the player store's file: named
// numbers (keys, counts, best values) and marks, sets of up to three numbers under a kind (a
// tile cleared at a level, a reward taken, a draw slot opened). Every statement binds its values.
// Safe from any thread.
class EventStore {
public:
    struct Mark {
        std::int64_t a = 0;
        std::int64_t b = 0;
        std::int64_t c = 0;
        bool operator==(const Mark&) const = default;
    };

    // One player's place in an event's ranking.
    struct Standing {
        std::uint32_t user = 0;
        std::string nickname;
        std::int64_t first = 0;
        std::int64_t second = 0;
    };

    explicit EventStore(PlayerStore& players) : players_(players) {}

    // Every player holding the number `first`, the highest first and, among equals, the lowest
    // `second` (0 when unset) first, then by user index.
    std::vector<Standing> ranked(std::string_view first, std::string_view second);

    // `fallback` for a number never set.
    std::int64_t value(std::uint32_t user, std::string_view name, std::int64_t fallback = 0);
    bool setValue(std::uint32_t user, std::string_view name, std::int64_t value);

    // Ordered by their numbers.
    std::vector<Mark> marks(std::uint32_t user, std::string_view kind);
    // The marks whose first number is `a`, by their other numbers.
    std::vector<Mark> marksOf(std::uint32_t user, std::string_view kind, std::int64_t a);
    bool hasMark(std::uint32_t user, std::string_view kind, const Mark& mark);
    // A mark already there stays as it is.
    bool addMark(std::uint32_t user, std::string_view kind, const Mark& mark);
    // Replaces the marks of the kind whose first number is `a` with this one.
    bool replaceMarkOf(std::uint32_t user, std::string_view kind, const Mark& mark);

private:
    PlayerStore& players_;
};
