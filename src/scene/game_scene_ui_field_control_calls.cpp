// What the field modes ask of the town quick buttons and the quest hand, in their least form.
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"

void GameSceneUI::showTownQuickButtons() {}

void GameSceneUI::hideTownQuickButtons() {}

void GameSceneUI::setVisibleHandAni(bool visible) {
    if (questHandHint != nullptr) questHandHint->setVisible(visible);
}
