#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The timed offers, the pay-back offers and the week's daily events, answered from the player
// store with the rows of "new_timing_package", "timing_package_payback" and "game_event": a
// reported trigger opens every timed offer of its type for the row's minutes; a pay-back offer is open
// for the seconds the store keeps and a claim marks its day received; the daily events are the table's rows, the player on its first day.
struct OfferRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
