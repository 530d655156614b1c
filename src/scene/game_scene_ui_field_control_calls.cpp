// What the field modes ask of the field controls, in their least form until the field layer's
// build brings the controls themselves.
#include "battle/battle.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/character_button_item.h"

void GameSceneUI::setVisibleSkillButtons(bool visible) {
    for (CharacterButtonItem* button : skillButtons) {
        if (button == nullptr) continue;
        button->setVisible(visible);
        button->setEnabled(visible);
        visible ? button->startUpdate() : button->stopUpdate();
    }
}

void GameSceneUI::showTownQuickButtons() {}

void GameSceneUI::hideTownQuickButtons() {}

void GameSceneUI::setVisibleHandAni(bool visible) {
    if (questHandHint != nullptr) questHandHint->setVisible(visible);
}

void GameSceneUI::onClick_Speed(ZubNode::ZubButtonItem*) {
    if (Battle* battle = Battle::getInstance()) battle->setBattleSpeed();
}

void GameSceneUI::setLaptimeUI() {}

void GameSceneUI::setBottomButtonPosition() {}
