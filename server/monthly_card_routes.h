#pragma once
#include <vector>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The monthly cards' state read and their daily pick, kept per player in the player store, with
// the rows of "shop", "summon_probability", "equipment" and "pension_card_bonus". A new player owns
// the hero card with its days left and today's pick open. A pick pays the card's daily gems and the
// chosen reward: for the hero card a hero the player owns (its pieces grow by one), for the
// equipment card pieces of an equipment of the card's selection list, as many as the day's bonus
// says. It counts the day and closes today's pick. Days turn at UTC midnight by the server's clock:
// each turned day takes one from the days left and opens the pick again. players must outlive the
// routes.
namespace monthly_card_routes {

std::vector<Route> routes(const DataFolder& data, PlayerStore& players, ServerClock clock);

}  // namespace monthly_card_routes
