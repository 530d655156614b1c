/*
 * Creates each of the two guild records on the first request and keeps it in its field, so a
 * caller gets a non-null pointer to shared state.
 */
#include <utility>

#include "data/characters/character_tables.h"
#include "data/characters/info_deck_passive.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "state/user_info.h"

InfoGuild* UserInfo::getGuildInfo() {
    if (guildInfo == nullptr) guildInfo = new InfoGuild();
    return guildInfo;
}

InfoGuild* UserInfo::getAnotherGuildInfo() {
    if (anotherGuildInfo == nullptr) anotherGuildInfo = new InfoGuild();
    return anotherGuildInfo;
}


