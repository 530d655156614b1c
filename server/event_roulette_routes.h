#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The roulette (event 48), answered from "event_roulette_probability" and the player store: a spin
// takes one ticket (the "event_roulette_cost_idx" setting's item), draws a wheel slot by "prob" (the
// letter slot a letter of the row), counts the spin, and pays the completion reward for one of each
// letter once the row is full; the bonus is paid once, from "event_roulette_spin_count" spins on.
// A new player is given a few tickets when the item table has them. players must outlive routes.
struct EventRouletteRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    // The new player's tickets, ahead of the item read they add to.
    static bool addStartTickets(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
