/*
 * Stops a content run, either directly or when its clock runs out, with the report left to the
 * caller's function.
 */
#include "battle/battle.h"
#include "scene/game_scene.h"

void Battle::endContentRun() {
    setBattleState(kStateEnded);
    setBattleSpeed();
    pauseAllCharacters();
}

bool Battle::countDownContentClock(double& clock, float dt, const std::function<void()>& timedOut) {
    clock -= static_cast<double>(dt);
    // True comes back only when the clock has run out; it is set to 0 before the report so nobody
    // reads a negative time.
    if (clock > 0.0) return false;
    clock = 0.0;
    endRunAtClock(timedOut);
    return true;
}

void Battle::endRunAtClock(const std::function<void()>& report) {
    const GameScene* scene = GameScene::getInstance();
    // The damage-test field only measures: its runs end without a report.
    if (scene != nullptr && scene->getDamageTestField()) endContentRun();
    else if (report) report();
}
