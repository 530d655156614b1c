#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The hero evolution, paid in the hero's own pieces and gold by the "character_data_evolution"
// row of its evolution. data and players must outlive the routes.
struct HeroEvolutionRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
