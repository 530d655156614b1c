#pragma once
#include <string>
#include <vector>

#include "player_store.h"
#include "route_table.h"
#include "table_rows.h"

// The monthly cards' state read and their daily pick, kept per player in the player store. A new
// player owns the hero card with its days left and today's pick open; a pick pays the card's daily
// gems (the local server keeps no equipment, so the equipment card's piece is not paid), counts
// the day and closes today's pick. The local server does not roll the day over. players must
// outlive the routes.
namespace monthly_card_routes {

std::vector<Route> routes(const TableRows& shop, PlayerStore& players);

}  // namespace monthly_card_routes
