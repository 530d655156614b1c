// The main scene's tests of the content the player stands in, read from the player's position.
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

constexpr int kMonParkCode = 1111;
constexpr int kZuvuvorDungeonCode = 1120;

bool standsAt(int code) {
    const UserInfo& user = UserInfo::getInstance();
    return user.fieldX == code && user.fieldY == code;
}

}  // namespace

bool GameScene::isDungeonZuvuvor() const { return standsAt(kZuvuvorDungeonCode); }

bool GameScene::isDungeonMonPark() const { return standsAt(kMonParkCode); }
