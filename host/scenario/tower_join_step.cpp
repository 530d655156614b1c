/*
 * Passes the tower entry on to the main scene, if there is one.
 */
#include "tower_join_step.h"

#include "scene/game_scene.h"

bool TowerJoinStep::show() {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return false;
    scene->dungeonTowerJoin();
    return true;
}
