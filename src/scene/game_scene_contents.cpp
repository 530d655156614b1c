// The main scene's tests of the content the player stands in, read from the player's position.
#include "scene/game_scene.h"
#include "battle/battle.h"
#include "battle/character.h"
#include "state/user_info.h"

namespace {

constexpr int kMonParkCode = 1111;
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
