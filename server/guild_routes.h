#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The guild, guild raid and guild arena messages, answered from the player store's guilds
// (`guild_store.h`): a player without a membership row has no guild (index 0). Quest rewards come
// from "guild_quest", raid bosses from "guild_raid_boss" with the health of their
// "guild_raid_start" level; a raid runs for the "guild_raid_time" setting's hours and is closed by
// the first read after that. Only members of grade 0 or 1 summon, for the level's price in guild
// points. The raid's reset and clearing of every boss are test tools, answered only while the
// "server_setting" row "development_mode" is set. data and players must outlive routes.
struct GuildRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);
};
