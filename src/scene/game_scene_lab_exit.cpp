#include "battle/battle.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"

void GameScene::dungeonContaminatedLabOut() {
    if (hud) hud->changeMiniMapType(false);
    // Held heroes return before the field they fight on is torn down.
    if (Battle* current = Battle::getInstance()) current->backToMyTeam();
    // Back on the field the lab was entered from, so the next run starts as the first did.
    dungeonOutCommon();
    // The lab's entry popup again, for the next run.
    if (hud) hud->openNewPopup("DungeonLabPopup");
}
