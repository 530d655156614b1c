/*
 * Forwards damage label calls to damageLabels, building on field before each fetch.
 */
#include "scene/game_scene.h"

platform::Label* GameScene::getDmgLabel() {
    damageLabels.build(field);
    return damageLabels.getDmgLabel();
}

void GameScene::hideDmgLabel() { damageLabels.hideAll(); }
