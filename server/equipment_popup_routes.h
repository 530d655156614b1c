#pragma once
#include <cstdint>
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The routes of the equipment detail popup, answered from the player store: a piece's lock toggle
// and the unlock of a socket for the gold of the "setting" table. data and players must outlive
// the routes.
struct EquipmentPopupRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    // Before the equipment read: a new player gets the start piece (a grade-9 weapon with socket 1
    // open and socket 2 locked) once, when the data folder's "equipment" table has its row.
    static bool addStartPiece(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                              std::string& error);
    static constexpr std::int32_t kStartPieceIndex = 1020901;
};
