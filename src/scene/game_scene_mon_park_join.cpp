#include "scene/game_scene.h"

namespace {

constexpr int kMonParkJoinSlotType = 14;

}  // namespace

void GameScene::dungeonMonParkJoin() {
    // The park has no place on the world map: the field change starts where the player stands.
    enterJoinedContent("dungeonMonParkJoin", kMonParkJoinSlotType);
}
