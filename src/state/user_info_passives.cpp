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

void UserInfo::initDeckPassiveVal(int slotType, bool own) {
    std::vector<std::pair<int, float>> values;
    for (const InfoDeckPassive* passive :
         GameManager::getInstance().characters().GetDeckPassiveInfo().records()) {
        const int level = passive->getActiveLevel(slotType, own);
        if (level < 0) continue;
        for (int n = 0; n < passive->getPassiveMaxSize(); ++n) {
            values.emplace_back(passive->getActivePassiveIdx(n),
                                passive->getActivePassiveValue(n) +
                                    passive->getActivePassiveAdd(n) * static_cast<float>(level));
        }
    }
    (own ? deckPassiveVals : enemyDeckPassiveVals) = std::move(values);
}
