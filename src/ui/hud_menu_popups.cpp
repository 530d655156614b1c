#include "scene/field/game_noti.h"
#include "scene/game_scene_ui.h"
#include "ui/cells/grade_star.h"
#include "ui/equipment/data_chip_popup.h"
#include "ui/guild/town_guild_popup.h"
#include "ui/popups/resource_popup.h"
#include "ui/reward/reward_popup.h"

namespace {

template <class Popup>
platform::Node* makeHudPrebuilt() {
    return Popup::create();
}

// Every new HUD gets the shared popups that the cells and boxes fill, in their slots.
const bool hudMenuPopupsInstalled = [] {
    GameSceneUI::SetPrebuiltFactory("ResourcePopup", &makeHudPrebuilt<ResourcePopup>);
    GameSceneUI::SetPrebuiltFactory("DataChipPopup", &makeHudPrebuilt<DataChipPopup>);
    GameSceneUI::SetPrebuiltFactory("RewardPopup", &makeHudPrebuilt<RewardPopup>);
    GameSceneUI::SetPrebuiltFactory("TownGuildPopup", &makeHudPrebuilt<TownGuildPopup>);
    // The acquisition banner's equipment stars.
    GameNoti::SetGradeStars([]() -> platform::Node* { return GradeStar::create(); },
                            [](platform::Node* stars, int grade) {
                                if (auto* row = dynamic_cast<GradeStar*>(stars)) row->setGrade(grade, EQUIP_CORE::NONE);
                            });
    return true;
}();

}  // namespace
