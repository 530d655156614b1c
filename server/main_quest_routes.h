#pragma once
#include <cstdint>
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "table_rows.h"

// The story quest of each player, answered from the player store with the rows of "quest_main":
// a new player is on the table's first quest; a finish moves to the next row once the count has
// reached the quest's "quest_count" and pays the finished row's rewards, else it answers 8.
struct MainQuestRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    // The quest the player is on: the stored one, else the first row's of `quests` ("quest_main").
    static std::int64_t currentQuest(PlayerStore& players, const TableRows& quests, std::uint32_t user);
};
