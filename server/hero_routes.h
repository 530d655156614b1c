#pragma once
#include <cstdint>
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The player's heroes, costumes, star grades and portraits, and one hero of another player,
// answered from the player store. Reinforcement takes the pieces of the hero's three material
// heroes and gold by "character_data_reinforce" (6 when short, 20 at the cap); the level-ups are
// the hero growth routes' and the evolution the hero evolution routes'. A player's first hero
// read gives a new player the first team's hero, a few level-up potions and what that hero's next
// evolution costs.
struct HeroRoutes {
    // The hero a new player starts with, who also stands alone in any team with nobody placed.
    static constexpr std::uint32_t kStartHero = 101;

    // players must outlive the routes.
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    // Ahead of the equipment read: a new player's first hero finds the first armour, ring and
    // accessory of its class among its pieces.
    static bool addStartEquipment(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
