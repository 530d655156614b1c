#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The board game of the timed events: the piece's slot, the pot, a pending free move and a free
// throw kept in the player's event numbers; a throw spends 2 dice (item 415) unless it is free,
// draws the dice on the server (a fresh board's first throw is 1 and 2) and pays or charges the
// landing slot of "event_zub_board_game" group 1; a free move goes to any slot but a free-move one.
// A new player is given 2 dice with the first item read. players must outlive routes.
struct EventBoardGameRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);

    static constexpr int kDiceItem = 415;
    static constexpr int kThrowCost = 2;
    static constexpr int kStartDice = 2;
    // Gold added to the pot by every throw; a jackpot slot pays the pot and empties it.
    static constexpr int kPotPerThrow = 10;
    // Every third lap pays this many dice.
    static constexpr int kLapsPerBonus = 3;
    static constexpr int kLapBonusDice = 5;
};
