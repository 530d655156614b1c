#include "scene/game_scene.h"

#include "platform/scene/scale9_sprite.h"

platform::Label* GameScene::getDmgLabel() {
    damageLabels.build(fieldGround);
    return damageLabels.getDmgLabel();
}

void GameScene::hideDmgLabel() { damageLabels.hideAll(); }
