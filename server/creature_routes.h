#pragma once
#include <cstdint>
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The pet and creature routes, answered from the player store: the list reads, the creatures'
// evolution, levels, passives and seals, the pets' grade, the teams' battle power and the team
// another player fights a content with. A change the store cannot make is answered with a failure
// result and changes nothing.
struct CreatureRoutes {
    // The item the pets' skill levels cost.
    static constexpr std::int32_t kPetFood = 405;
    // players must outlive the routes. The pets' evolution and skill levels are charged by the
    // data folder's "pet_data_evolution" and "pet_data_exp" rows.
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    // Ahead of the creature list read: a new player gets, once, one creature of the creature table
    // at level 1 and evolution 1, so that its windows have a creature to open. Without that row in
    // the table nothing is given.
    static bool addStartCreature(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                 std::string& error);
    // Ahead of the team list or the pet list read, whichever comes first: a new player gets, once,
    // the pets of the server's "start_pet" rows (evolution, pieces and the levels of skills 2 to 4),
    // those the pet table holds, each as the pet of the teams (deck indices) its "decks" lists and
    // with the pet food its "food" gives on top of what the player holds.
    static bool addStartPets(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
