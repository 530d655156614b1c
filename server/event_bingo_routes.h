#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The bingo event's routes: each player's board (state, rolls, the rolled cell and its mission, the
// cleared cells, the line rewards taken) kept in the player store. A roll picks an uncleared cell
// and a mission row of event 51; rerolls past the free ones cost gems by the "bingo_respawn_*"
// settings; a confirm starts the mission, which counts the field kills made since (every mission
// is one of kills here); at its goal the cell is cleared and the round waits until the next UTC day
// by the clock, and a line claim marks its line quest rewarded.
// data and players must outlive routes.
struct EventBingoRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, ServerClock clock,
                    std::string& error);
};
