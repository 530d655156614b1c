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

std::vector<StructJobSkill>& UserInfo::jobList(int kind, bool own) {
    return jobSkillLists[(kind == 0 ? 0 : 1) + (own ? 0 : 2)];
}

const std::vector<StructJobSkill>& UserInfo::getJobPassives(int kind, bool own) const {
    return jobSkillLists[(kind == 0 ? 0 : 1) + (own ? 0 : 2)];
}

void UserInfo::addJobPassive(int kind, int job, int passive, int level, bool own) {
    StructJobSkill entry;
    entry.setJobType(kind, job);
    entry.setPassive(passive);
    entry.setLevel(level);
    jobList(kind, own).push_back(entry);
}

