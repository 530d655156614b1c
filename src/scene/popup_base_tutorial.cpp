/*
 * Picks the base class's own hide or show by qualified calls, so a subclass's showPopup override
 * can call it without recursion.
 */
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "scene/tutorial/tutorial_layer.h"

void PopupBase::showUnlessTutorial() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    const TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr;
    if (tutorial != nullptr && tutorial->isVisible()) {
        PopupBase::hidePopup();
        return;
    }
    PopupBase::showPopup();
}
