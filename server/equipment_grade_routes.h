#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The transcendence route: one owned piece one grade up by the data folder's "equipment_upgrade"
// row of its index and next grade, paid in gold and the materials the request names, which leave
// the store. The piece then carries the added options of its new grade: those it held, and as many
// rolled (from a generator of fixed seed) as the grade adds. players must outlive the route.
struct EquipmentGradeRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
