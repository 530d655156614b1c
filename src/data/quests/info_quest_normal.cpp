/*
 * Judges whether a town quest's goal is met and finds the names shown with it. The record keeps
 * only indexes, so town and target names are looked up in the other game tables on each call, and
 * gold goals ask the quest tables for the player's current gold.
 */
#include "data/quests/info_quest_normal.h"

#include <cstdint>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/quests/quest_tables.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"

bool InfoQuestNormal::isMaxQuestCount() const {
    if (questType == kGoldGoal) {
        // Gold is compared unsigned, as the goods count is kept.
        const auto gold = static_cast<std::uint32_t>(GameManager::getInstance().quests().GetPlayerGold());
        // Gold of 3000000000 would turn negative as a 32-bit int and miss a goal of 1000;
        // unsigned, it meets it.
        return gold >= static_cast<std::uint32_t>(questCount);
    }
    return progress >= questCount;
}

std::string InfoQuestNormal::getTownName() const {
    const InfoTown* town = GameManager::getInstance().world().GetTownInfo(townIdx);
    return town != nullptr ? town->getTownName() : std::string();
}

// The quest's target by quest type: a monster, a boss, a hero or an item; other types name nothing.
std::string InfoQuestNormal::getTargetName() const {
    GameManager& data = GameManager::getInstance();
    const int index = questIdx;
    // questIdx points into a different table for each type, so the type must pick the lookup. A
    // failed lookup breaks out to the empty name, as does type 6, the gold goal.
    switch (questType) {
        case 1:
            if (const InfoMonster* monster = data.characters().GetMonsterInfo(index)) return monster->getName();
            break;
        case 2:
            if (const InfoMonster* boss = data.characters().GetBossInfo(index)) return boss->getName();
            break;
        case 3:
            if (const InfoUnit* hero = data.characters().GetCharacterInfo(index)) return hero->getName();
            break;
        case 4:
            if (const InfoItem* item = data.equipment().GetItemInfo(index)) return item->getName();
            break;
        default: break;
    }
    return {};
}
