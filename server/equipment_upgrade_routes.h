#pragma once
#include <cstdint>
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The routes of the equipment upgrade popup, answered from the player store and priced by the
// data folder's "equipment_grade", "equipment_reinforce" and "setting" rows: the reinforce (its
// success drawn by "r_per" from a generator of fixed seed), the rare upgrade, and the option
// re-roll, whose candidate waits per piece until it is kept or dropped. players must outlive the
// routes.
struct EquipmentUpgradeRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    // Before the resource read: a new player gets, once, the items of one reinforce of the start
    // piece and twice its gold, so that the first read already shows them.
    static bool addStartMaterials(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                  std::string& error);
};
