#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The guild, guild raid and guild arena messages, answered from the player store's guilds
// (`guild_store.h`): a player without a membership row has no guild (index 0). Quest rewards come
// from "guild_quest", raid bosses from "guild_raid_boss" with the health of their
// "guild_raid_start" level. data and players must outlive routes.
struct GuildRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
