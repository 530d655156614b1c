#pragma once
// What the tutorial's action files share: the HUD's screens found by name, and the step that ends
// the tutorial when the control it would point at is not on the screen.
#include <string>

#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "scene/tutorial/tutorial_layer.h"

namespace tutorial_screens {

// A screen the HUD built once, or null.
template <class Screen>
Screen* prebuilt(const char* name) {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<Screen*>(hud->getPrebuilt(name)) : nullptr;
}

// A popup of the HUD's popup list, or null.
template <class Screen>
Screen* hudPopup(const char* name) {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<Screen*>(hud->getPopup(name)) : nullptr;
}

// A step that would show nothing and hold every touch ends instead.
inline void closeWithout(TutorialLayer& layer, const std::string& what) {
    platform::Log::warning("tutorial " + std::to_string(layer.TutorialIndex) + " step " +
                           std::to_string(layer.getStep()) + ": no " + what + ", the tutorial closes");
    layer.closeTutorial();
}

// Points at the control and presses it on the touch; without the control the whole screen takes
// the touch and the step moves on. A control hidden with its screen ends the tutorial: its press
// would act on a screen the player cannot see.
inline void pointAndPressShown(TutorialLayer& layer, platform::Node* control, const std::string& what) {
    if (control != nullptr && !control->isVisibleInTree()) {
        closeWithout(layer, what);
        return;
    }
    layer.pointAndPress(control);
}

}  // namespace tutorial_screens
