#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The timed offers, the pay-back offers and the week's daily events, answered from the player
// store with the rows of "new_timing_package", "timing_package_payback" and "game_event": a
// reported trigger opens every timed offer of its type for the row's minutes, as the routes of the
// actions the other offers are made for do (TimedOffers); a pay-back offer is open
// for the seconds the store keeps; one the store holds as bought is on the day the store keeps
// for it (1 on the day of its purchase), and a claim of a day up to that one marks it received; the daily events are the table's rows, the player on its first day.
// The offers' art that the table names by a path is served from the data folder's "pictures/".
struct OfferRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
