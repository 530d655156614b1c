#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The routes of the equipment growth, storage and bag, data-chip, crafting and conversion
// messages, answered from the player store; item crafts are priced by the data folder's "making" rows. players must outlive routes.
struct EquipmentGrowthRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    // A new player's first read of its pieces first gives it a few crafting parts (item 501) and a
    // grade-1 weapon (1010101) to make a piece from, when the data folder's tables have them. Added
    // ahead of the equipment read it runs before.
    // A new player's first read of its items first gives it a few data chips of the start piece's
    // kind (main type 1) and option and rare scrolls to change them with, when the data folder's
    // item table has the chips. Added ahead of the item read it runs before.
    static bool addStartChips(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                              std::string& error);
    static bool addStartParts(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    // A new player's grade-4 piece for the bag's breaking list, when the data folder's equipment
    // table has it. Added ahead of the equipment read it runs before.
    static bool addStartBreakable(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                  std::string& error);
};
