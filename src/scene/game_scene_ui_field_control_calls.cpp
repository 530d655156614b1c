// The quest hand the field modes show and hide.
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"

void GameSceneUI::setVisibleHandAni(bool visible) {
    if (questHandHint != nullptr) questHandHint->setVisible(visible);
}
