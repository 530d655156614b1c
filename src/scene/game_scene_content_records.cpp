#include "battle/battle.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/events/event_tables.h"
#include "data/game_manager.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

InfoDungeonDefense* GameScene::getCurrentDungeonDefense(int defenseIndex) {
    int level = defenseIndex;
    if (level == 0) {
        const Battle* battle = Battle::getInstance();
        level = battle != nullptr ? static_cast<int>(battle->getDefenseIndex()) : 0;
    }
    cachedDungeonDefense = GameManager::getInstance().dungeons().GetDungeonDefenseInfo(level, false);
    return cachedDungeonDefense;
}

InfoDungeonPet* GameScene::getCurrentDungeonPet(int level) {
    cachedDungeonPet = GameManager::getInstance().dungeons().GetDungeonPetInfo(level, false);
    return cachedDungeonPet;
}

InfoDungeonTower* GameScene::getCurrentDungeonTower(int index) {
    cachedDungeonTower = GameManager::getInstance().dungeons().GetDungeonTowerInfo(index, false);
    return cachedDungeonTower;
}

InfoDungeonTowerBoss* GameScene::getCurrentDungeonTowerBoss(int index) {
    cachedDungeonTowerBoss = GameManager::getInstance().dungeons().GetDungeonTowerBoss(index, false);
    return cachedDungeonTowerBoss;
}

InfoDungeonEvent* GameScene::getCurrentDungeonEvent() {
    cachedDungeonEvent =
        GameManager::getInstance().events().GetDungeonEventInfo(UserInfo::getInstance().getDungeonEventLevel(), false);
    return cachedDungeonEvent;
}
