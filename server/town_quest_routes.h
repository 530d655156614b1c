#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The town quest routes, answered from the player store with the rows of "quest_normal": the
// taken quests and their counts, the finish that pays a reached quest, the give-up, the count
// finished today, and each quest giver's offer of its first five quests with the finished ones
// marked, and its reroll: free once its wait ran out, for gems at the setting rows' price, or
// after an advert once that wait ran out. data and players must outlive routes.
struct TownQuestRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);
};
