#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The decomposition of owned pieces, answered from the player store and the piece's
// "equipment_grade" row: tickets (item 1005) are charged, the pieces go, and the grade's core
// pieces, piece materials and material boxes are given. data and players must outlive the routes.
struct EquipmentDecompositionRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    // Before the equipment read: a new player gets, once, a grade-6 piece no team wears and the
    // tickets its decomposition costs, when the data folder's "equipment" table has the row.
    static bool addStartGift(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    static constexpr std::int32_t kGiftPieceIndex = 3110601;
};
