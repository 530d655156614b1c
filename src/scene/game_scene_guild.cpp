/*
 * Hands out the raid boss of the running battle, keeping the last record and looking it up again
 * only when the raid index or tile differs.
 */
#include <string>

#include "battle/battle.h"
#include "data/game_manager.h"
#include "data/guild/guild_tables.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"

InfoGuildRaidBoss* GameScene::getCurrentGuildRaidBoss() {
    const Battle* battle = Battle::getInstance();
    if (battle == nullptr) return nullptr;
    const int index = battle->getGuildRaidIndex();
    const int tile = battle->getGuildRaidTile();
    // A lookup that found nothing is retried on the next call.
    if (currentGuildRaidBoss == nullptr || index != currentGuildRaidIndex || tile != currentGuildRaidTile) {
        currentGuildRaidBoss = GameManager::getInstance().guild().GetGuildRaidBossInfo(index, tile, true);
        currentGuildRaidIndex = index;
        currentGuildRaidTile = tile;
    }
    return currentGuildRaidBoss;
}
