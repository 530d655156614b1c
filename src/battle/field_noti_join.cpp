/*
 * Shows the join banner with a wave title such as "WAVE 2/3" in the defence dungeon and an empty
 * one elsewhere, and hides it again, running the stored callback.
 */
#include <utility>

#include "battle/battle.h"
#include "battle/field_noti.h"
#include "scene/game_scene.h"
#include "toolkit/zub_utils.h"

void FieldNoti::showJoin(std::function<void()> callback) {
    joinCallback = std::move(callback);
    const GameScene* scene = GameScene::getInstance();
    const Battle* battle = Battle::getInstance();
    joinTitle.clear();
    if (scene != nullptr && battle != nullptr && scene->isDungeonDefense())
        joinTitle = ZubUtils::format("WAVE %d/3", static_cast<int>(battle->defenseWave));
    setVisible(true);
}

void FieldNoti::hide() {
    setVisible(false);
    // Moved out and cleared before the call, so a callback that calls showJoin again stores a new
    // one that nothing here wipes.
    std::function<void()> pending = std::move(joinCallback);
    joinCallback = nullptr;
    if (pending) pending();
}
