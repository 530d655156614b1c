/*
 * Redraws the damage meter once and then hides it, except in field type 9, where the meter is left
 * as it is.
 */
#include "battle/damage_meter.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"

namespace {

constexpr int kOfficeFieldType = 9;

}  // namespace

void GameSceneUI::layoutDamageMeter() {
    if (damageMeter == nullptr) return;
    const GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->getCurrentFieldType() == kOfficeFieldType) return;
    damageMeter->schedulerDraw(0.0f);
    damageMeter->hide();
}
