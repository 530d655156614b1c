/*
 * Tests the running scene for a dungeon; a pub fails unless the caller admits it.
 */
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"

bool GameSceneUI::isKindOfDungeon(bool withPub) const {
    const GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return false;
    if (!withPub && scene->isDungeonPub()) return false;
    return scene->isAllTypsDungeon();
}
