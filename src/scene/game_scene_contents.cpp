// The main scene's tests of the content the player stands in, read from the player's position.
#include "scene/game_scene.h"
#include "battle/battle.h"
#include "battle/character.h"
#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "state/user_info.h"

namespace {

constexpr int kMonParkCode = 1111;
constexpr int kTowerCode = 1000;
constexpr int kEggCode = 1001;
constexpr int kCarrotCode = 1002;
constexpr int kFirstGuildRaidCode = 1101;
constexpr int kLastGuildRaidCode = 1108;
constexpr int kMirrorMapCode = 1119;
constexpr int kTribeTowerCode = 1122;
constexpr int kZuvuvorDungeonCode = 1120;
constexpr int kContentsTownFieldType = 2;
constexpr int kContentsPubFieldType = 108;

bool standsAt(int code) {
    const UserInfo& user = UserInfo::getInstance();
    return user.fieldX == code && user.fieldY == code;
}

}  // namespace

bool GameScene::isDungeonZuvuvor() const { return standsAt(kZuvuvorDungeonCode); }

bool GameScene::isDungeonMonPark() const { return standsAt(kMonParkCode); }

bool GameScene::isDungeonTower() const { return standsAt(kTowerCode); }

bool GameScene::isDungeonEgg() const { return standsAt(kEggCode); }

bool GameScene::isDungeonCarrot() const { return standsAt(kCarrotCode); }

bool GameScene::isDungeonMirrorMap() const { return standsAt(kMirrorMapCode); }

bool GameScene::isDungeonTribeTower() const { return standsAt(kTribeTowerCode); }

bool GameScene::isDungeonGuildRaid() const {
    const UserInfo& user = UserInfo::getInstance();
    return user.fieldX == user.fieldY && user.fieldX >= kFirstGuildRaidCode && user.fieldX <= kLastGuildRaidCode;
}

int GameScene::getCurrentFieldArea() const {
    const UserInfo& user = UserInfo::getInstance();
    const InfoWorldMap* tile = GameManager::getInstance().world().GetWorldMapInfo(user.fieldX, user.fieldY);
    return tile != nullptr ? tile->getFieldArea() : 0;
}

bool GameScene::isBattleField() const {
    return currentFieldType != kContentsTownFieldType && currentFieldType != kContentsPubFieldType;
}

Character* GameScene::getLeaderCharacter() const {
    const Battle* battle = Battle::getInstance();
    if (battle == nullptr) return nullptr;
    for (Character* actor : battle->getMyTeam()) {
        if (actor != nullptr && actor->getLeader()) return actor;
    }
    return nullptr;
}
