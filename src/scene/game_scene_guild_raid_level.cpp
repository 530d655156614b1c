/*
 * Hands out the raid level of the running battle, cached by raid index alone and looked up again
 * when that index changes or nothing was found before.
 */
#include "battle/battle.h"
#include "data/game_manager.h"
#include "data/guild/guild_tables.h"
#include "scene/game_scene.h"

InfoGuildRaidLevel* GameScene::getCurrentGuildRaidLevel() {
    const Battle* battle = Battle::getInstance();
    if (battle == nullptr) return nullptr;
    const int index = battle->getGuildRaidIndex();
    if (currentGuildRaidLevel == nullptr || index != currentGuildRaidLevelIndex) {
        currentGuildRaidLevel = GameManager::getInstance().guild().GetGuildRaidLevelInfo(index, true);
        currentGuildRaidLevelIndex = index;
    }
    return currentGuildRaidLevel;
}
