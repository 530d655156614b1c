/*
 * Opens a developer tool by name on the HUD. The viewer and the tutorial layer already exist and
 * are only looked up, while the two test popups are created anew at each call and added to the
 * HUD.
 */
#include "dev_tool_step.h"

#include "build_settings.h"
#include "features/dev_tools/battle_score_test_popup.h"
#include "features/dev_tools/character_view_popup.h"
#include "features/dev_tools/prob_test_popup.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "ui/popup_manager.h"

namespace DevToolStep {

// open does not call this, so a name added here needs its own branch there too.
bool known(std::string_view name) {
    return name == "viewer" || name == "battle-score" || name == "prob-test" || name == "tutorial-skip-all";
}

std::string names() { return "viewer, battle-score, prob-test or tutorial-skip-all"; }

bool open(std::string_view name, std::string& missing) {
    // Tested ahead of the HUD, so without the tools `missing` names the build even when there is
    // no HUD either.
    if (!BuildSettings::kDeveloperTools) {
        missing = "a build with the developer tools";
        return false;
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) {
        missing = "the HUD";
        return false;
    }
    if (name == "viewer") {
        CharacterViewPopup* viewer = CharacterViewPopup::shared();
        if (viewer == nullptr) {
            missing = "the HUD's character viewer";
            return false;
        }
        viewer->showPopup();
        return true;
    }
    if (name == "tutorial-skip-all") {
        TutorialLayer* tutorial = hud->getTutorialLayer();
        if (tutorial == nullptr) {
            missing = "the HUD's tutorial layer";
            return false;
        }
        // The run expects the loading popup up and takes it down at its end.
        PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
        tutorial->skipAll();
        return true;
    }
    PopupBase* popup = nullptr;
    if (name == "battle-score") popup = BattleScoreTestPopup::create();
    else if (name == "prob-test") popup = ProbTestPopup::create();
    // Null covers both a name no branch matched and a popup that could not be created; either way
    // `missing` gets the name.
    if (popup == nullptr) {
        missing = std::string(name);
        return false;
    }
    hud->addPopup(popup, true);
    return true;
}

}  // namespace DevToolStep
