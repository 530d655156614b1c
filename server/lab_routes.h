#pragma once
#include <cstdint>
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The contaminated lab's state read and its per-boss rankings of this season and the last, from the
// player store. The lab is open unless the player's lab break (content timer 6) is running.
// players must outlive routes.
struct LabRoutes {
    static constexpr std::int32_t kOpenState = 127;
    static constexpr std::int32_t kClosedState = 50;
    // The kinds of the player counters the run's finish keeps per boss (1 to 5).
    static constexpr const char* kBestStageKind = "dungeon_lab_best_stage";
    static constexpr const char* kBestTimeKind = "dungeon_lab_best_time";
    // The entries made, counted by the entry route.
    static constexpr const char* kEntriesKind = "lab_entries";

    static bool isOpen(PlayerStore& players, std::uint32_t user);
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
