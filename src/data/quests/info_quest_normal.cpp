#include "data/quests/info_quest_normal.h"

#include <cstdint>

#include "data/game_manager.h"
#include "data/quests/quest_tables.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"

bool InfoQuestNormal::isMaxQuestCount() const {
    if (questType == kGoldGoal) {
        // Gold is compared unsigned, as the goods count is kept.
        const auto gold = static_cast<std::uint32_t>(GameManager::getInstance().quests().GetPlayerGold());
        return gold >= static_cast<std::uint32_t>(questCount);
    }
    return progress >= questCount;
}

std::string InfoQuestNormal::getTownName() const {
    const InfoTown* town = GameManager::getInstance().world().GetTownInfo(townIdx);
    return town != nullptr ? town->getTownName() : std::string();
}
