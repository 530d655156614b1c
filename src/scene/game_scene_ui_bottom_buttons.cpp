#include "scene/game_scene_ui.h"

#include "battle/damage_meter.h"
#include "toolkit/zub_button_item.h"

void GameSceneUI::showBottomButtons(bool shown) {
    bottomButtonsShown = shown;
    if (damageMeter != nullptr) damageMeter->hide();
    for (ZubNode::ZubButtonItem* button : bottomMenuButtons) {
        if (button != nullptr) button->setVisible(shown);
    }
}
