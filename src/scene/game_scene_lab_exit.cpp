#include "battle/battle.h"
#include "scene/game_scene.h"

void GameScene::dungeonContaminatedLabOut() {
    // Held heroes return before the field they fight on is torn down.
    if (Battle* current = Battle::getInstance()) current->backToMyTeam();
}
