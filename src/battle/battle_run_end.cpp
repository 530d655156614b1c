/*
 * Stops a run by marking it ended, then setting the speed and pausing the characters; when time
 * runs out, a damage test field ends silently, while elsewhere the caller's report must end the
 * run itself.
 */
#include "battle/battle.h"
#include "scene/game_scene.h"

void Battle::endBattleRun() {
    battleState = kStateEnded;
    setBattleSpeed();
    pauseAllCharacters();
}

void Battle::endRunAtClock(const std::function<void()>& report) {
    const GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->getDamageTestField()) {
        endBattleRun();
    } else if (report) {
        report();
    }
}
