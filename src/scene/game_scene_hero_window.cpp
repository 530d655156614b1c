#include "battle/battle.h"
#include "battle/character.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"

void GameScene::setMyTeam() {
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    // The fighters keep their records; what they fight with is read again from them.
    for (Character* fighter : battle->getMyTeam()) {
        if (fighter != nullptr) fighter->setSaveData();
    }
}

