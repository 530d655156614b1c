#include "data/e_equip_core.h"
#include "scene/field/game_noti.h"
#include "scene/game_scene_ui.h"
#include "ui/cells/grade_star.h"
#include "ui/hud_shared_popup.h"
#include "ui/layer_deck.h"
#include "ui/popups/resource_popup.h"
#include "ui/reward/reward_popup.h"

namespace {

// Every new HUD gets the shared popups that the cells and boxes fill, in their slots; the feature
// screens register their own beside them.
const bool hudMenuPopupsInstalled = [] {
    GameSceneUI::SetPrebuiltFactory("ResourcePopup", &makeHudPrebuilt<ResourcePopup>);
    GameSceneUI::SetPrebuiltFactory("RewardPopup", &makeHudPrebuilt<RewardPopup>);
    // The heroes tab; hidden until its bottom button opens it.
    GameSceneUI::SetMenuLayerFactory(E_MENU::HEROES, []() -> MenuLayer* { return LayerDeck::create(); });
    // The acquisition banner's equipment stars.
    GameNoti::SetGradeStars([]() -> platform::Node* { return GradeStar::create(); },
                            [](platform::Node* stars, int grade) {
                                if (auto* row = dynamic_cast<GradeStar*>(stars)) row->setGrade(grade, EQUIP_CORE::NONE);
                            });
    return true;
}();

}  // namespace
