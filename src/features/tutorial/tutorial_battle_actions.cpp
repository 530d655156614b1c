// The tutorial's action on the field HUD's status bar: the leader-change step points at the status
// item of a member who could take the lead and presses it, which hands that member the lead.
#include "features/tutorial/tutorial_screen_lookup.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/character_status_item.h"
#include "scene/tutorial/tutorial_action_codes.h"
#include "scene/tutorial/tutorial_layer.h"

namespace {

const bool battleActionsInstalled = [] {
    TutorialLayer::SetActionHandler(tutorial_actions::kLeaderChange, [](TutorialLayer& layer) {
        const GameSceneUI* hud = GameSceneUI::getInstance();
        tutorial_screens::pointAndPressShown(layer, hud != nullptr ? hud->getLeaderChangeButton() : nullptr,
                                             "member to take the lead");
    });
    return true;
}();

}  // namespace
