#pragma once
#include <cstdint>
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The hero level-ups, paid in level-up potions and gold by the level rows and capped by the
// evolution's level cap, and the switch between a hero's normal and legend forms. data and
// players must outlive the routes.
struct HeroGrowthRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    // The item the "levelup_potion" setting names.
    static std::int32_t levelUpPotion(const DataFolder& data);
};
