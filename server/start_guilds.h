#pragma once
#include "player_store.h"
#include "route_table.h"
#include "table_rows.h"

// The guilds the local server starts with, from its "start_guild" rows: each row's guild, its name
// and its guild-arena standing. A player whose nickname a row names as its "member" stands in that
// guild from the first guild read after the character is made.
namespace start_guilds {

// Writes the guilds and the standings the store does not hold yet; false when the store refused.
bool seed(PlayerStore& players, const TableRows& rows);
// The step ahead of the guild read that puts a named member in the guild.
Route memberJoin(PlayerStore& players, const TableRows& rows);

}  // namespace start_guilds
