#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The event raid, answered from the "event_boss_raid" and "event_boss_raid_quest" tables and the
// player store: an attack spends every raid item held ("event_boss_raid_item"), each taking
// kDamagePerItem hit points off the boss; a level whose hit points run out moves the boss to the
// next level and leaves a reward to claim. The daily quest counts the items spent. The read shows
// the player's first heroes under the player's nickname. A new player is given kStartItems raid
// items when the item table has the raid item. players must outlive routes.
struct EventRaidRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    // The new player's raid items, ahead of the item read they add to.
    static bool addStartItems(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);

    static constexpr int kDamagePerItem = 10000;
    static constexpr int kStartItems = 12;
};
