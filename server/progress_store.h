#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "player_store.h"

// A player's progress on the world map and the player's timers and tutorials, kept in the player
// store's file. Every statement binds its values. Safe from any thread.
class ProgressStore {
public:
    struct Tile {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t state = 0;
        std::int32_t lapTime = 0;
        bool tiers[3] = {false, false, false};
    };
    struct Timer {
        std::int32_t type = 0;
        std::int32_t useCount = 0;
        std::int32_t coolTime = 0;
        std::int32_t totalTime = 0;
    };

    explicit ProgressStore(PlayerStore& players) : players_(players) {}

    std::vector<Tile> tiles(std::uint32_t user);
    std::optional<Tile> tile(std::uint32_t user, std::int32_t x, std::int32_t y);
    // Raises the tile's state, never lowers it.
    bool enterTile(std::uint32_t user, std::int32_t x, std::int32_t y, std::int32_t state);
    // Keeps the best lap: a lap replaces the stored one when it is shorter or none is stored.
    bool recordLap(std::uint32_t user, std::int32_t x, std::int32_t y, std::int32_t lapTime);
    // Tiers 1..3.
    bool markTier(std::uint32_t user, std::int32_t x, std::int32_t y, int tier);
    bool savePosition(std::uint32_t user, std::int32_t dungeon, std::int32_t x, std::int32_t y);
    bool saveOfflineHunt(std::uint32_t user, std::int32_t x, std::int32_t y);
    // The chosen offline-hunt field; (0, 0) when none.
    std::pair<std::int32_t, std::int32_t> offlineHunt(std::uint32_t user);
    // A numbered dungeon the player may no longer enter (its event is over, for one).
    bool closeDungeon(std::uint32_t user, std::int32_t dungeon);
    bool isDungeonClosed(std::uint32_t user, std::int32_t dungeon);

    std::vector<Timer> timers(std::uint32_t user);
    std::optional<Timer> timer(std::uint32_t user, std::int32_t type);
    bool setTimer(std::uint32_t user, const Timer& timer);

    // The completed tutorials as the client sent them; "[]" before any.
    std::string tutorials(std::uint32_t user);
    bool setTutorials(std::uint32_t user, std::string_view list);
    // The key number of the last tutorial step the client reported; the player-data read returns it.
    bool setTutorialProgress(std::uint32_t user, std::uint32_t progress);

private:
    PlayerStore& players_;
};
