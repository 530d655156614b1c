#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The hand game, answered from the "event_hand_game_reward" table and the player store: Ready puts
// one coin (item 416) in, a play takes it out (an automatic play spends its coin itself), the
// machine's hand is drawn and a win pays a slot drawn by "slot_prob"; the milestones are claimed
// once each, the repeating ones cycle after the last one-time milestone. A new player is given a
// few coins when the item table has them. players must outlive routes.
struct EventHandGameRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    // The new player's coins, ahead of the item read they add to.
    static bool addStartCoins(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
