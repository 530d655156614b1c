/*
 * Looks up the records of the dungeon content being played and keeps the latest one of each kind
 * in a scene member, so a call both refreshes that member and returns it. The key comes from the
 * caller, from the running battle or from the player's saved progress. Each lookup asks the table
 * to fall back to its last record.
 */
#include "battle/battle.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/events/event_tables.h"
#include "data/events/info_dungeon_event.h"
#include "data/game_manager.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

// A player past the end of a table plays its last record.
constexpr bool kLastRecordIfMissing = true;

}  // namespace

InfoDungeonDefense* GameScene::getCurrentDungeonDefense(int defenseIndex) {
    int level = defenseIndex;
    // Zero means that no index was given: the running battle's index is used instead, and without
    // a battle the lookup is made with 0.
    if (level == 0) {
        const Battle* battle = Battle::getInstance();
        level = battle != nullptr ? static_cast<int>(battle->getDefenseIndex()) : 0;
    }
    cachedDungeonDefense = GameManager::getInstance().dungeons().GetDungeonDefenseInfo(level, kLastRecordIfMissing);
    return cachedDungeonDefense;
}

InfoDungeonPet* GameScene::getCurrentDungeonPet(int level) {
    cachedDungeonPet = GameManager::getInstance().dungeons().GetDungeonPetInfo(level, kLastRecordIfMissing);
    return cachedDungeonPet;
}

InfoDungeonTower* GameScene::getCurrentDungeonTower(int index) {
    cachedDungeonTower = GameManager::getInstance().dungeons().GetDungeonTowerInfo(index, kLastRecordIfMissing);
    return cachedDungeonTower;
}

InfoDungeonTowerBoss* GameScene::getCurrentDungeonTowerBoss(int index) {
    cachedDungeonTowerBoss = GameManager::getInstance().dungeons().GetDungeonTowerBoss(index, kLastRecordIfMissing);
    return cachedDungeonTowerBoss;
}

InfoDungeonEvent* GameScene::getCurrentDungeonEvent() {
    UserInfo& user = UserInfo::getInstance();
    const EventTables& events = GameManager::getInstance().events();
    // A player who never played it starts on the table's first level.
    if (user.getDungeonEventLevel() < 1 && !events.GetDungeonEventInfo().empty())
        user.setDungeonEventLevel(events.GetDungeonEventInfo().records().front()->getLevel());
    // The level is read again here because the step above may just have changed it from below 1 to
    // the first record's level.
    cachedDungeonEvent = events.GetDungeonEventInfo(user.getDungeonEventLevel(), kLastRecordIfMissing);
    return cachedDungeonEvent;
}
